#pragma once
// The scene's input blocker. Block shows the layer with the message and shows the cancel button exactly
// when asked; Unblock hides the layer. Not counted (see IBlocker). The cancel button, bound when the
// blocker is created, raises OnCancel and then hides the layer.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "foundation/BlockerUI_Base.h"
#include "foundation/IBlocker.h"

class BlockerBehavior : public engine::Behaviour, public IBlocker {
public:
    engine::Handle<BlockerUI_Base> _blockerUI;
    engine::Handle<engine::Button> _cancelButton;

    engine::Event<>& OnCancel() override { return _onCancel; }
    void Block(const std::string& message, bool showCancel) override;
    void Unblock() override;

    bool IsBlocking() const;

    void Awake() override;

    // The game's blocker under `parent` (normally the top-most canvas): a transparent layer and no cancel
    // button, both hidden until Block.
    static BlockerBehavior& CreateTransparent(engine::GameObject& parent);

private:
    void OnCancelClicked();

    engine::Event<> _onCancel;
};
