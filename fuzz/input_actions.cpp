// The input action asset (config/GameInput).
#include "engine/input/InputActionAsset.h"
#include "support/FuzzSupport.h"

// Parses the input as an action asset, then enables it, looks up names and disables it; refused
// text ends the run early.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = engine::InputActionAsset::FromJson(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    engine::InputActionAsset& asset = *parsed.value();
    asset.Enable();
    // Covers a path, bare names, a lone slash and an empty name; the results are dropped.
    for (const char* name : {"Gameplay/Touch", "Touch", "Position", "/", ""}) (void)asset.FindAction(name);
    asset.Disable();
    return 0;
}
