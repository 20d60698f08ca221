#pragma once
// One notification card. SetMessage starts its life: it slides up by SlideDistance into place while fading
// in (0.5 s), stays for the show time, slides further up while fading out (0.5 s) and destroys its object.
// Everything runs on unscaled frame time, so cards keep moving while the game's time scale is 0.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/ui/CanvasGroup.h"

class NotificationUI_Base : public engine::Behaviour {
public:
    static constexpr float SlideDistance = 50;
    static constexpr float FadeTime = 0.5f;

    engine::Handle<engine::CanvasGroup> _canvasGroup;

    // Text variants set their label first, then call this.
    virtual void SetMessage(const std::string& message, float showTime);

    // The engine's float comparison: closer than a millionth of the larger magnitude (or a few ulps at 0).
    static bool Approximately(float a, float b);

protected:
    engine::Routine ShowRoutine(float showTime);
    engine::Routine FadeInRoutine(float duration);
    engine::Routine WaitRoutine(float showTime);
    engine::Routine FadeOutRoutine(float duration);
    void DestroySelf();

private:
    // The card's alpha; also kept without a canvas group so the fades still end.
    float Alpha() const;
    void SetAlpha(float alpha);
    float _alpha = 1;
};
