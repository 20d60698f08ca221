#pragma once
// A card whose message is a rich-text label (colour and size tags).
#include "engine/ui/Text.h"
#include "foundation/NotificationUI_Base.h"

class NotificationUI_RichText : public NotificationUI_Base {
public:
    engine::Handle<engine::Text> _messageText;

    void SetMessage(const std::string& message, float showTime) override {
        if (engine::Text* label = _messageText.Get()) {
            label->richText = true;
            label->text = message;
        }
        NotificationUI_Base::SetMessage(message, showTime);
    }
};
