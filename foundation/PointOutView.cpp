/*
 * The static operations look up the surviving overlay and hand the call to it, or warn and drop
 * it. Awake decides which overlay survives and stores it in the handle that Instance reads. A tip
 * runs as a chain of timed callbacks: ShowTip books FadeOutTip, which books RemoveTip, and a small
 * record of handles travels along. The loading view is a flag plus an active state, and Update
 * turns the spinner while the flag is set.
 */
#include "foundation/PointOutView.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "foundation/PersistentObject.h"
#include "foundation/UIObjectCopier.h"
#include "foundation/WaitToDoSomething.h"

namespace Orvo::UI {

namespace {

// Separate from the base class's cache: the base's Instance creates a missing object, while this
// handle is set only by Awake.
engine::Handle<PointOutView>& Surviving() {
    static engine::Handle<PointOutView> stored;
    return stored;
}

PointOutView* Overlay(const char* operation) {
    PointOutView* view = PointOutView::Instance();
    if (!view) {
        // The operation is part of the key, so a dropped tip does not silence the later warning
        // about a dropped loading view.
        engine::Log::WarningOnce(
            std::string("PointOutView.") + operation,
            std::string("PointOutView.") + operation + " before the overlay exists: ignored");
    }
    return view;
}

// One tip's closure record: what the fade-out and the removal reach for later.
struct TipRecord {
    // Handles, because the overlay and its tips may be destroyed before the delayed steps run.
    engine::Handle<engine::Image> tipsUI;
    engine::Handle<engine::Text> tipsText;
};

// The fades are killed before the object goes, since the fade-out lasts exactly as long as the
// wait that leads here and may not have finished.
void RemoveTip(const TipRecord& tip) {
    if (engine::Image* image = tip.tipsUI.Get()) engine::DOKill(*image);
    if (engine::Text* text = tip.tipsText.Get()) engine::DOKill(*text);
    if (engine::Image* image = tip.tipsUI.Get()) image->scene().Destroy(&image->gameObject());
}

void FadeOutTip(const TipRecord& tip) {
    if (engine::Image* image = tip.tipsUI.Get()) engine::DOFade(*image, 0, PointOutView::TipFadeOutTime);
    if (engine::Text* text = tip.tipsText.Get()) engine::DOFade(*text, 0, PointOutView::TipFadeOutTime);
    WaitToDoSomething::Instance().WaitForTimeToDo(PointOutView::TipFadeOutTime, [tip] { RemoveTip(tip); });
}

}  // namespace

PointOutView* PointOutView::Instance() {
    PointOutView* live = Surviving().Get();
    if (!live) return nullptr;
    const engine::Engine* current = engine::Engine::CurrentOrNull();
    // The handle is static and can outlast a run, so an overlay of another engine counts as none.
    return current && live->scene().engine() == current ? live : nullptr;
}

void PointOutView::OpenTipsView(const std::string& text) {
    if (PointOutView* view = Overlay("OpenTipsView")) view->ShowTip(text);
}

void PointOutView::OpenLoadUI(const std::string& text) {
    if (PointOutView* view = Overlay("OpenLoadUI")) view->SetLoading(text);
}

void PointOutView::CloseLoadUI() {
    if (PointOutView* view = Overlay("CloseLoadUI")) view->StopLoading();
}

void PointOutView::CloseLoadUI(bool firstChildActive) {
    PointOutView* view = Overlay("CloseLoadUI");
    if (!view) return;
    // Opening the view does not touch the first child's active state, so the choice made here also
    // holds the next time it opens.
    if (engine::GameObject* load = view->LoadUI(); load && load->ChildCount() > 0)
        load->GetChild(0)->SetActive(firstChildActive);
    view->StopLoading();
}

void PointOutView::Awake() {
    // Returning before the store below keeps the first overlay in the handle.
    if (PointOutView* first = Instance(); first && first != this) {
        scene().Destroy(&gameObject());
        return;
    }
    Surviving() = this;
    PersistentObject::Mark(gameObject());
    // Found now as well as on the first frame, so tips asked for before that frame have their template.
    FindChildren();
}

void PointOutView::Start() {
    FindChildren();
}

// Each call also resets tipsFrom and tipsTo, so values assigned before Start do not last. A
// missing "LoadUI" clears its handle, while a missing "PointOutUI" leaves the old one.
void PointOutView::FindChildren() {
    if (engine::GameObject* tip = gameObject().FindChild("PointOutUI"))
        tipsTemplate = tip->GetComponent<engine::Image>();
    loadUI = gameObject().FindChild("LoadUI");
    if (engine::GameObject* load = loadUI.Get()) loadingIcon = load->FindDescendant("loading");
    tipsFrom = {0, -50, 0};
    tipsTo = {0, 50, 0};
}

engine::GameObject* PointOutView::LoadUI() {
    if (!loadUI) FindChildren();
    return loadUI.Get();
}

void PointOutView::ShowTip(const std::string& text) {
    if (!tipsTemplate) FindChildren();
    engine::Image* templateImage = tipsTemplate.Get();
    if (!templateImage) {
        engine::Log::WarningOnce("PointOutView.NoTipTemplate",
                                 "PointOutView has no \"PointOutUI\" child: tips are not shown");
        return;
    }
    engine::GameObject& copy = UIObjectCopier::Copy(templateImage->gameObject(), gameObject());
    TipRecord tip{copy.GetComponent<engine::Image>(), copy.GetComponentInChildren<engine::Text>(true)};

    copy.SetActive(true);
    copy.transform().SetLocalPosition(tipsFrom);
    if (engine::Text* label = tip.tipsText.Get()) label->text = text;

    if (engine::Image* image = tip.tipsUI.Get()) engine::DOFade(*image, TipImageAlpha, TipFadeInTime);
    if (engine::Text* label = tip.tipsText.Get()) engine::DOFade(*label, 1, TipFadeInTime);
    // Fade-in ends at 1 s and this fires at 1.5 s, so the tip holds its full alpha for half a
    // second. The record is captured by value because this call has long returned by then.
    WaitToDoSomething::Instance().WaitForTimeToDo(TipFadeOutDelay, [tip] { FadeOutTip(tip); });
    engine::DOLocalMove(copy.transform(), tipsTo, TipRiseTime).SetEase(engine::Ease::OutQuad);
}

void PointOutView::SetLoading(const std::string& text) {
    // Set before the view is looked up, so IsLoading answers true even when there is nothing to
    // show.
    isLoading = true;
    engine::GameObject* load = LoadUI();
    if (!load) {
        engine::Log::WarningOnce("PointOutView.NoLoadUI",
                                 "PointOutView has no \"LoadUI\" child: nothing is shown");
        return;
    }
    if (engine::Text* label = load->GetComponentInChildren<engine::Text>(true)) label->text = text;
    load->SetActive(true);
}

void PointOutView::StopLoading() {
    isLoading = false;
    if (engine::GameObject* load = LoadUI()) load->SetActive(false);
}

void PointOutView::Update() {
    if (!isLoading) return;
    // A frame of 0.02 s adds 2 degrees. The sum is kept in the member and written as an absolute
    // rotation.
    spinAngle += SpinSpeed * engine::Time::DeltaTime();
    if (engine::GameObject* icon = loadingIcon.Get()) icon->transform().SetLocalRotationZ(spinAngle);
}

}  // namespace Orvo::UI
