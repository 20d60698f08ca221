#pragma once
// The tutorial hand's animator. The engine has no animation state machines, so this keeps the animator's
// bool parameters by id and plays the hand's one animation itself: while "IsPlaying" is true the hand taps
// (a looping press: down to 85 % size and back, 0.8 s a tap); when it turns false, or the object is switched
// off, the hand rests at full size. Switching the object on again with the parameter still true taps again.
#include <map>
#include <string_view>

#include "engine/core/Behaviour.h"

class TutorialHandAnimator : public engine::Behaviour {
public:
    static constexpr const char* IsPlayingParameter = "IsPlaying";
    static constexpr float PressScale = 0.85f;
    static constexpr float PressSeconds = 0.4f;

    // The id of a parameter name, the same for the same name in every run.
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    bool IsTapping() const { return _tapping; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    void StartTapping();
    void StopTapping();

    std::map<int, bool> _bools;
    bool _tapping = false;
};
