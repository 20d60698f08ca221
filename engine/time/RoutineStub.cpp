// Temporary until the routine scheduler lands.
#include "engine/core/Behaviour.h"
namespace engine {
void Behaviour::StopAllCoroutines() {}
}  // namespace engine
