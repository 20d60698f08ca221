/*
 * Covers the screen with a layer object while input has to wait, and passes on a press of the
 * cancel button. Blocking is just the layer being active, so a repeated Block replaces the message
 * and one Unblock ends it.
 */
#include "foundation/BlockerBehavior.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"
#include "foundation/TransparentInputBlockerUI.h"

void BlockerBehavior::Awake() {
    if (engine::Button* cancel = _cancelButton.Get())
        cancel->onClick.Add(this, &BlockerBehavior::OnCancelClicked);
}

void BlockerBehavior::Block(const std::string& message, bool showCancel) {
    BlockerUI_Base* layer = _blockerUI.Get();
    if (!layer) {
        engine::Log::WarningOnce("BlockerBehavior.NoLayer",
                                 "the input blocker has no layer; input is not blocked");
    } else {
        layer->Show();
        layer->SetMessage(message);
    }
    // Runs even when there is no layer, so the button still follows the latest request.
    if (engine::Button* cancel = _cancelButton.Get()) cancel->gameObject().SetActive(showCancel);
}

void BlockerBehavior::Unblock() {
    if (BlockerUI_Base* layer = _blockerUI.Get()) layer->Hide();
}

bool BlockerBehavior::IsBlocking() const {
    const BlockerUI_Base* layer = _blockerUI.Get();
    // A layer that was shown under an inactive parent does not count as blocking.
    return layer && layer->gameObject().activeInHierarchy();
}

void BlockerBehavior::OnCancelClicked() {
    _onCancel.Invoke();
    if (BlockerUI_Base* layer = _blockerUI.Get()) layer->Hide();
}

BlockerBehavior& BlockerBehavior::CreateTransparent(engine::GameObject& parent) {
    engine::GameObject& root = parent.scene().CreateUIObject("InputBlocker", &parent);
    if (engine::RectTransform* rect = root.rectTransform()) rect->Stretch();
    TransparentInputBlockerUI& layer = TransparentInputBlockerUI::CreateLayer(root);
    // _cancelButton stays empty here, so showCancel has no effect on a blocker made this way.
    return root.AddComponentWith<BlockerBehavior>(
        [&](BlockerBehavior& blocker) { blocker._blockerUI = &layer; });
}
