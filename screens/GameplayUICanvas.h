#pragma once
// The holder of the gameplay interface canvas, whose canvas group the menus canvas fades in and out.
#include "foundation/GameplayCanvas.h"

class GameplayUICanvas : public GameplayCanvas {};
