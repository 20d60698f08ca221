#include "foundation/UITemplate.h"

#include "engine/tween/TweenShortcuts.h"
#include "foundation/MusicUtil.h"

namespace Orvo::UI {

void UITemplate::OnEnable() {
    engine::GameObject* all = _all.Get();
    if (!all) return;
    // A close still shrinking the panel would deactivate it right after this opening.
    engine::DOKill(all->transform());
    all->transform().SetLocalScale(ClosedScale);
    engine::DOScale(all->transform(), 1.f, PopTime).SetEase(engine::Ease::InOutBack);
}

void UITemplate::Start() {
    if (engine::Button* close = _colseBtn.Get()) close->onClick.Add(this, &UITemplate::OnCloseClick);
}

void UITemplate::OnCloseClick() {
    // The close click sound belongs to the framework's music player; other sounds keep playing.
    MusicUtil::Instance().PlayEffectMusic("DL_Btn", false);
    engine::GameObject* all = _all.Get();
    if (!all) {
        gameObject().SetActive(false);
        return;
    }
    engine::DOKill(all->transform());
    engine::Handle<engine::GameObject> panel(&gameObject());
    engine::DOScale(all->transform(), ClosedScale, PopTime)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([panel] {
            if (engine::GameObject* object = panel.Get()) object->SetActive(false);
        });
}

}  // namespace Orvo::UI
