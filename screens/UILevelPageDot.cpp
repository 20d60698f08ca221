/*
 * Shows one of two pictures by switching their objects in opposite directions; IsOn reads the lit
 * one alone, so without it the answer is false.
 */
#include "screens/UILevelPageDot.h"

void UILevelPageDot::On() {
    if (engine::GameObject* on = _on.Get()) on->SetActive(true);
    if (engine::GameObject* off = _off.Get()) off->SetActive(false);
}

void UILevelPageDot::Off() {
    if (engine::GameObject* on = _on.Get()) on->SetActive(false);
    if (engine::GameObject* off = _off.Get()) off->SetActive(true);
}

bool UILevelPageDot::IsOn() const {
    const engine::GameObject* on = _on.Get();
    return on && on->activeSelf();
}
