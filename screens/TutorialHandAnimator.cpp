#include "screens/TutorialHandAnimator.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

int TutorialHandAnimator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void TutorialHandAnimator::SetBool(int id, bool value) {
    _bools[id] = value;
    Apply();
}

bool TutorialHandAnimator::GetBool(int id) const {
    const auto it = _bools.find(id);
    return it != _bools.end() && it->second;
}

void TutorialHandAnimator::OnEnable() {
    Apply();
}

void TutorialHandAnimator::OnDisable() {
    StopTapping();
}

void TutorialHandAnimator::Apply() {
    const bool wanted = GetBool(StringToHash(IsPlayingParameter)) && isActiveAndEnabled();
    if (wanted && !_tapping) StartTapping();
    if (!wanted && _tapping) StopTapping();
}

void TutorialHandAnimator::StartTapping() {
    _tapping = true;
    transform().SetLocalScale(1.f);
    engine::DOScale(transform(), PressScale, PressSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialHandAnimator::StopTapping() {
    _tapping = false;
    engine::DOKill(transform());
    transform().SetLocalScale(1.f);
}
