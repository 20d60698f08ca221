#pragma once
// Which screen the game is in. Setting and LevelList exist for the screens; the game flow never enters them.
enum class GameState { MainMenu = 0, StoreMenu = 1, Setting = 2, LevelList = 3, Gameplay = 4, GameOver = 5 };
