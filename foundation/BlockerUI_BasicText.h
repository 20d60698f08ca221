/*
 * Sets the message with richText switched off on every call, whatever the label's earlier setting;
 * without a label the message is dropped.
 */
#pragma once
// A blocking layer with a plain message label.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "foundation/BlockerUI_Base.h"

class BlockerUI_BasicText : public BlockerUI_Base {
public:
    engine::Handle<engine::Text> _messageText;

    void SetMessage(const std::string& message) override {
        if (engine::Text* label = _messageText.Get()) {
            label->richText = false;
            label->text = message;
        }
    }
};
