#include "foundation/ManagedUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/PopupManager.h"

void ManagedUI::OnShow(std::function<void()> /*onComplete*/) {}

void ManagedUI::OnHide(std::function<void()> /*onComplete*/) {}

void ManagedUI::CloseUI() {
    // The close is marked first, so an OnClose handler that closes again (or a tap in the same frame)
    // finds it started.
    if (!BeginClose()) return;
    OnClose.Invoke(*this);
    if (IsDestroyed()) return;
    PopupManager::HideAndDestroy(*this);
}

bool ManagedUI::BeginClose() {
    if (_closing || IsDestroyed()) return false;
    _closing = true;
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = true;
    OnCloseStarted();
    return true;
}
