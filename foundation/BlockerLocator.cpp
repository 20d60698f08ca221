/*
 * Looks up the input blocker in the current engine's scene and remembers it in one handle shared
 * by all callers.
 */
#include "foundation/BlockerLocator.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/BlockerBehavior.h"

namespace {

engine::Handle<BlockerBehavior>& Cache() {
    static engine::Handle<BlockerBehavior> cached;
    return cached;
}

}  // namespace

BlockerBehavior* BlockerLocator::GetBlockerBehavior() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    BlockerBehavior* cached = Cache().Get();
    if (cached && cached->scene().engine() == engine) return cached;
    BlockerBehavior* found = engine->scene().FindObjectOfType<BlockerBehavior>();
    // A failed search stores null, so a blocker created later is found by the next call.
    Cache() = found;
    return found;
}

IBlocker* BlockerLocator::GetBlocker() {
    return GetBlockerBehavior();
}
