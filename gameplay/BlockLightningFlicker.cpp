#include "gameplay/BlockLightningFlicker.h"

#include "engine/time/Time.h"

namespace {
// Brightness of each step: mostly bright, with short dips, so the bolt crackles rather than blinks.
constexpr float kBrightness[] = {1.f, 0.55f, 0.95f, 1.f, 0.4f, 0.9f, 0.7f, 1.f};
constexpr int kBrightnessSteps = sizeof(kBrightness) / sizeof(kBrightness[0]);
}  // namespace

void BlockLightningFlicker::OnEnable() {
    _time = 0;
    _steps = 0;
    Show(0);
}

void BlockLightningFlicker::OnDisable() {
    Show(0);
}

void BlockLightningFlicker::Update() {
    _time += engine::Time::UnscaledDeltaTime();
    const int step = static_cast<int>(_time / StepSeconds);
    if (step == _steps) return;
    _steps = step;
    Show(step);
}

void BlockLightningFlicker::Show(int step) {
    engine::Image* image = _image.Get();
    if (!image) return;
    if (!_variants.empty()) {
        // Never the same variant twice in a row.
        image->sprite = _variants[static_cast<size_t>(step * 2 % static_cast<int>(_variants.size()))];
    }
    image->color = image->color.WithAlpha(kBrightness[step % kBrightnessSteps]);
}
