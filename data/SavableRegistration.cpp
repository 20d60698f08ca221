/*
 * Passes a savable on to the save system's single instance.
 */
#include "data/SavableRegistration.h"

#include "data/SaveSystem.h"

void SavableRegistration::Register(ISavable& savable) {
    SaveSystem::Instance().RegisterSavable(savable);
}
