#pragma once
// A stand-in for the scene's blocker with its own OnCancel: Block forwards and listens to the scene
// blocker's cancel; a cancel raises the proxy's OnCancel and then unblocks through the proxy. A proxy that is
// destroyed while still listening stops listening, so the scene blocker never calls into a dead proxy.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/BlockerBehavior.h"
#include "foundation/IBlocker.h"

class BlockerProxy : public IBlocker {
public:
    BlockerProxy() = default;
    BlockerProxy(const BlockerProxy&) = delete;
    BlockerProxy& operator=(const BlockerProxy&) = delete;
    ~BlockerProxy() override;

    engine::Event<>& OnCancel() override { return _onCancel; }
    void Block(const std::string& message, bool showCancel) override;
    void Unblock() override;

private:
    void HandleCancel();

    engine::Event<> _onCancel;
    engine::Handle<BlockerBehavior> _listeningTo;
};
