#pragma once
// One level of the level list: its number while unlocked, a lock while not, and the "now" marker on the
// level the player has reached. The page it sits on gives it its click listener.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UILevelButton : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::GameObject> _lockedIcon;
    engine::Handle<engine::Text> _levelNumber;
    engine::Handle<engine::GameObject> _nowIcon;

    // The button on this object, also before the object has woken (a page is filled as soon as it is
    // made, which may be under an inactive parent).
    engine::Button* Button() const;
    bool IsLocked() const;
    bool IsNow() const;

    void SetLevelNumber(int levelId);
    // Not interactable, lock shown, number hidden.
    void Lock();
    // Interactable, lock hidden, number shown.
    void Unlock();
    void SetNow();
    void UnsetNow();

    void Awake() override;

private:
    engine::Handle<engine::Button> _button;
};
