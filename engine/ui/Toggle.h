#pragma once
// An on/off control. A click flips it; onValueChanged is raised with the new state whenever it changes
// (not by SetIsOnWithoutNotify). The optional mark graphic is shown exactly while it is on.
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    // The check mark; its tint alpha follows isOn.
    Handle<Graphic> graphic;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void RefreshMark();
    bool _isOn = true;
};

}  // namespace engine
