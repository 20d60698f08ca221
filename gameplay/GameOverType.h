#pragma once
// Why a game ended: Normal when no piece fits (and for a won level), TimerBomb when a bomb ran out.
enum class GameOverType { Normal = 0, TimerBomb = 1 };
