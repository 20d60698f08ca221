#pragma once
// The one overlay through which the game shows short messages (tips) and covers the screen while a
// purchase or an advertisement is on its way. Texts arrive already localised.
//
// Callers use the static operations; each is a safe no-op (logged once) while no overlay exists, or while
// the overlay lacks the child it needs. The overlay that wakes first stays for the whole run; a second one
// destroys itself when it wakes. Its children are found by name when it wakes and again on its first
// frame: "PointOutUI", the inactive tip template (an image with a text somewhere below it), and "LoadUI",
// the inactive loading view (a text somewhere below it and the spinner "loading").
//
// A tip is a copy of the template under the overlay: it rises from tipsFrom to tipsTo in 2 s (OutQuad)
// while its image fades to 0.5 and its text to 1 over 1 s; 1.5 s in, both fade to 0 over 0.5 s, and at
// 2 s the copy is removed. Its waits run on the timing helper's scaled time and its tweens are scaled
// too, so tips stand still while the time scale is 0. While the loading view is open the spinner turns
// 100 degrees a second (scaled frame time) about z, carrying on from its last angle when reopened.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "foundation/OrvoUISingleton.h"

namespace Orvo::UI {

class PointOutView : public Singleton<PointOutView> {
public:
    static constexpr float TipRiseTime = 2;
    static constexpr float TipFadeInTime = 1;
    static constexpr float TipImageAlpha = 0.5f;
    static constexpr float TipFadeOutDelay = 1.5f;
    static constexpr float TipFadeOutTime = 0.5f;
    static constexpr float SpinSpeed = 100;  // degrees per second
    static constexpr const char* DefaultLoadText = "Show Ad";

    // The overlay that survives; null while none has woken. Never creates one: an overlay without its
    // children could not show anything.
    static PointOutView* Instance();
    static bool exists() { return Instance() != nullptr; }

    static void OpenTipsView(const std::string& text);
    static void OpenLoadUI(const std::string& text);
    static void OpenLoadUI() { OpenLoadUI(DefaultLoadText); }
    static void CloseLoadUI();
    // Sets the first child of "LoadUI" active or not, then closes.
    static void CloseLoadUI(bool firstChildActive);

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsLoading() const { return isLoading; }
    float SpinAngle() const { return spinAngle; }

    engine::Handle<engine::Image> tipsTemplate;
    engine::Vector3 tipsFrom{0, -50, 0};
    engine::Vector3 tipsTo{0, 50, 0};
    engine::Handle<engine::GameObject> loadUI;
    engine::Handle<engine::GameObject> loadingIcon;

private:
    void FindChildren();
    engine::GameObject* LoadUI();
    void ShowTip(const std::string& text);
    void SetLoading(const std::string& text);
    void StopLoading();

    float spinAngle = 0;
    bool isLoading = false;
};

}  // namespace Orvo::UI
