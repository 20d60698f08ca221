#pragma once
// A stateless stand-in for the scene's notifier, for code that holds an INotifier.
#include "foundation/INotifier.h"
#include "foundation/NotifierLocator.h"

class NotifierProxy : public INotifier {
public:
    void Notify(const std::string& message, float duration) override {
        if (INotifier* notifier = NotifierLocator::GetNotifier()) notifier->Notify(message, duration);
    }
};
