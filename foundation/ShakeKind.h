#pragma once

namespace Orvo::UI {

// The haptic feedback the framework's player can ask for; only Short is felt.
enum class ShakeKind { Short = 0, Long = 1 };

}  // namespace Orvo::UI
