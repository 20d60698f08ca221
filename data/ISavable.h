#pragma once
// Something that saves and loads itself; it raises SaveEvent when it wants to be saved and LoadEvent when
// it wants to be loaded, and the registry answers by calling Save() or Load().
#include "engine/events/Event.h"

class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual engine::Event<ISavable&>& SaveEvent() = 0;
    virtual engine::Event<ISavable&>& LoadEvent() = 0;
};
