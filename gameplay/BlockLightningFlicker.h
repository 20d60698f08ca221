#pragma once
// Makes a magnet's lightning bolt flicker while it is shown: the picture switches between its variants
// (bolts with different kinks) and its brightness jumps, a few times a tenth of a second. It runs in real
// time, as the lightning does, and leaves the first variant at full brightness when switched off.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class BlockLightningFlicker : public engine::Behaviour {
public:
    static constexpr float StepSeconds = 0.045f;

    // Editor values.
    engine::Handle<engine::Image> _image;
    std::vector<std::string> _variants;

    int Steps() const { return _steps; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(int step);

    float _time = 0;
    int _steps = 0;
};
