#pragma once
#include "data/ISavable.h"

class SavableRegistration {
public:
    // Registers with the save system (creating it when there is none), which loads the savable at once.
    static void Register(ISavable& savable);
};
