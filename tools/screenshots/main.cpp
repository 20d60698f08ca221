// screenshots OUT_DIR [PART]: headless pictures of the game's main moments (see ScreenshotTour.h). PART
// limits the run to the parts whose name contains it (tutorial, out-of-moves, special-blocks, magnet, bomb,
// win). Exit code 0 when every picture was taken, 1 when some could not be, 2 on bad usage.
#include <cstdio>
#include <string>

#include "ScreenshotTour.h"
#include "engine/sdl/SdlRuntime.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: screenshots OUT_DIR [PART]\n");
        return 2;
    }
    std::string error;
    const std::unique_ptr<engine::SdlRuntime> sdl = engine::SdlRuntime::Start(false, &error);
    if (!sdl) {
        std::fprintf(stderr, "screenshots: cannot start SDL: %s\n", error.c_str());
        return 1;
    }
    ornath::tour::ScreenshotTour tour(argv[1]);
    const std::vector<std::string> missed = tour.Run(argc == 3 ? argv[2] : "");
    for (const std::string& why : missed) std::fprintf(stderr, "screenshots: not taken: %s\n", why.c_str());
    return missed.empty() ? 0 : 1;
}
