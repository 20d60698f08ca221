#pragma once
// Finds the scene's notifier on first use and keeps it. The cache is a handle: once that notifier is gone
// (or belongs to an engine that is no longer running) the next call searches again.
#include "foundation/INotifier.h"

class NotifierBehavior;

class NotifierLocator {
public:
    NotifierLocator() = delete;
    // Null, with a diagnostic, when the scene has no active notifier.
    static INotifier* GetNotifier();
    static NotifierBehavior* GetNotifierBehavior();
};
