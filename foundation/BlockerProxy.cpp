/*
 * Passes Block and Unblock on to the scene's blocker and, in between, relays its cancel to the
 * proxy's own listeners.
 */
#include "foundation/BlockerProxy.h"

#include "foundation/BlockerLocator.h"

BlockerProxy::~BlockerProxy() {
    // Uses the remembered handle, as the locator could return a different blocker by now.
    if (BlockerBehavior* blocker = _listeningTo.Get()) blocker->OnCancel().RemoveAll(this);
}

void BlockerProxy::Block(const std::string& message, bool showCancel) {
    BlockerBehavior* blocker = BlockerLocator::GetBlockerBehavior();
    if (!blocker) return;
    blocker->Block(message, showCancel);
    blocker->OnCancel().Add(this, &BlockerProxy::HandleCancel);
    _listeningTo = blocker;
}

void BlockerProxy::Unblock() {
    BlockerBehavior* blocker = BlockerLocator::GetBlockerBehavior();
    if (!blocker) return;
    blocker->OnCancel().Remove(this, &BlockerProxy::HandleCancel);
    blocker->Unblock();
}

void BlockerProxy::HandleCancel() {
    _onCancel.Invoke();
    Unblock();
}
