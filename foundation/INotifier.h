#pragma once
// Shows a short message to the player as a card that appears and goes by itself.
#include <string>

class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void Notify(const std::string& message, float duration) = 0;
};
