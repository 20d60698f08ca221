#pragma once
// A card whose message is a plain label (tags are shown as typed).
#include "engine/ui/Text.h"
#include "foundation/NotificationUI_Base.h"

class NotificationUI_BasicText : public NotificationUI_Base {
public:
    engine::Handle<engine::Text> _messageText;

    void SetMessage(const std::string& message, float showTime) override {
        if (engine::Text* label = _messageText.Get()) {
            label->richText = false;
            label->text = message;
        }
        NotificationUI_Base::SetMessage(message, showTime);
    }
};
