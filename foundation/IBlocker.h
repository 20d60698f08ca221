#pragma once
// Lays a layer over the whole UI so that no touch reaches the screens below, optionally with a message and
// a cancel button. Block and Unblock are not counted: one Unblock ends any number of Blocks.
#include <string>

#include "engine/events/Event.h"

class IBlocker {
public:
    virtual ~IBlocker() = default;
    // Raised when the player presses the cancel button.
    virtual engine::Event<>& OnCancel() = 0;
    virtual void Block(const std::string& message, bool showCancel) = 0;
    virtual void Unblock() = 0;
};
