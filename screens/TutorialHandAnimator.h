#pragma once
// The tutorial hand's animator. The engine has no animation state machines, so this keeps the animator's
// bool parameters by id and plays the hand's one animation itself. While "IsPlaying" is true it shows the
// move again and again: the finger appears on the piece in the tray, presses it, carries it to the target
// cell, lets go there and fades, then starts over; meanwhile the target's mark pulses. When the parameter
// turns false, or the object is switched off, the finger rests on the target at full size.
//
// Where the move starts and ends is given in world units (SetPath), by whoever knows the tray and the board.
#include <map>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class TutorialHandAnimator : public engine::Behaviour {
public:
    static constexpr const char* IsPlayingParameter = "IsPlaying";
    // One showing of the move, in seconds from its start.
    static constexpr float AppearEnd = 0.25f;
    static constexpr float PressEnd = 0.45f;
    static constexpr float MoveEnd = 1.45f;
    static constexpr float ReleaseEnd = 1.65f;
    static constexpr float FadeStart = 1.9f;
    static constexpr float FadeEnd = 2.15f;
    static constexpr float LoopSeconds = 2.5f;
    static constexpr float PressScale = 0.85f;
    static constexpr float MarkPulseSeconds = 0.8f;

    // Editor values: the finger's picture (its pivot on the fingertip) and the target's mark.
    engine::Handle<engine::Image> _finger;
    engine::Handle<engine::CanvasGroup> _mark;

    // The id of a parameter name, the same for the same name in every run.
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    bool IsAnimating() const { return _animating; }

    void SetPath(engine::Vector2 fromWorld, engine::Vector2 toWorld);
    engine::Vector2 From() const { return _from; }
    engine::Vector2 To() const { return _to; }
    // Seconds into the showing of the move now played.
    float LoopTime() const { return _time; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();
    void Pose(float time);
    void Rest();

    std::map<int, bool> _bools;
    bool _animating = false;
    float _time = 0;
    float _markTime = 0;
    engine::Vector2 _from, _to;
};
