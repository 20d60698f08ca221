#pragma once
// A developers' placeholder script; it has no behaviour.
#include "engine/core/Behaviour.h"

class ddm : public engine::Behaviour {};
