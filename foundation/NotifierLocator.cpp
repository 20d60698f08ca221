/*
 * Answers the running engine's notifier from a cached handle, and searches the scene again when
 * the handle is empty or its object belongs to another engine.
 */
#include "foundation/NotifierLocator.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/DebugLogger.h"
#include "foundation/NotifierBehavior.h"

namespace {

engine::Handle<NotifierBehavior>& Cache() {
    static engine::Handle<NotifierBehavior> cached;
    return cached;
}

}  // namespace

NotifierBehavior* NotifierLocator::GetNotifierBehavior() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    NotifierBehavior* cached = Cache().Get();
    if (cached && cached->scene().engine() == engine) return cached;
    NotifierBehavior* found = engine->scene().FindObjectOfType<NotifierBehavior>();
    // A failed search is stored as null, so each later call searches and logs again until a
    // notifier turns up.
    Cache() = found;
    if (!found) Orvo::UI::DebugLogger::Instance().LogError("No NotifierBehavior in the scene");
    return found;
}

INotifier* NotifierLocator::GetNotifier() {
    return GetNotifierBehavior();
}
