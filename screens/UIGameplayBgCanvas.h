#pragma once
// Marks the gameplay background canvas, so the menus canvas can find it; it does nothing itself.
#include "engine/core/Behaviour.h"

class UIGameplayBgCanvas : public engine::Behaviour {};
