#pragma once
// The notifier's card template: a rounded panel with one plain label, faded by its canvas group, placed in
// the upper part of the screen. The notifier copies it for every message.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ornath::app {

class NotificationCardBuilder {
public:
    static constexpr float kWidth = 900;
    static constexpr float kHeight = 130;
    // Above the screen's centre (the container is the whole screen).
    static constexpr float kOffsetY = 420;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject& parent);
};

}  // namespace ornath::app
