#pragma once
// Placed on screens beside the language colour sets; it does nothing of its own.
#include "engine/core/Behaviour.h"

namespace Orvo::Language {

class LanguageColor : public engine::Behaviour {};

}  // namespace Orvo::Language
