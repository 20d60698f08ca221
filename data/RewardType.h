#pragma once

// Selects a counter of the save record: Coin -> CoinCount, Rotate -> RotateCount, Refresh -> RefreshCount.
enum class RewardType { Coin = 0, Rotate = 1, Refresh = 2 };
