// A mode's piece library (config/PuzzleLibrary_Sudoku, config/PuzzleLibrary_Level).
#include <algorithm>
#include <cmath>

#include "gameplay/PuzzleLibrary.h"
#include "support/FuzzSupport.h"

// Parses the input as a piece library and walks the ids from 0 to Size() - 1, checking that each
// finds a shape and that its forms have an origin block and a finite centre.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = PuzzleLibrary::Parse(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    const PuzzleLibrary& library = parsed.value();
    for (int id = 0; id < library.Size(); ++id) {
        const PuzzleShape* shape = library.Find(id);
        FUZZ_CHECK(shape != nullptr, "a piece id inside the library that is not found");
        for (const PuzzleForm& form : shape->Forms) {
            const auto& offsets = form.BlocksOffset();
            // The origin block is where the piece is held, so every form has one.
            FUZZ_CHECK(std::find(offsets.begin(), offsets.end(), Vector2Int{0, 0}) != offsets.end(),
                       "a form without its origin block");
            // Infinity is rejected here as well as NaN.
            FUZZ_CHECK(std::isfinite(form.MoveCenter().x) && std::isfinite(form.MoveCenter().y),
                       "a form centre that is not a number");
        }
    }
    // With three pieces the ids 0, 1 and 2 are found above, while -1 and 3 must give null; an
    // empty library is asked for -1 and 0.
    FUZZ_CHECK(library.Find(-1) == nullptr && library.Find(library.Size()) == nullptr, "ids outside found");
    return 0;
}
