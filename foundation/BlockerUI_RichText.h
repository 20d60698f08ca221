/*
 * Sets the message with richText switched on at every call, so the label's earlier setting does
 * not matter; without a label nothing happens.
 */
#pragma once
// A blocking layer with a rich-text message label.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "foundation/BlockerUI_Base.h"

class BlockerUI_RichText : public BlockerUI_Base {
public:
    engine::Handle<engine::Text> _messageText;

    void SetMessage(const std::string& message) override {
        if (engine::Text* label = _messageText.Get()) {
            label->richText = true;
            label->text = message;
        }
    }
};
