// Headless shell until the window front end lands: runs the engine for a number of frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    long frames = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--help") {
            std::puts("usage: ornath-blocks [--frames N]");
            return 0;
        } else {
            std::fprintf(stderr, "ornath-blocks: unknown option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    engine::Engine engine;
    for (long f = 0; f < frames; ++f) engine.Step(1.0 / 60.0);
    return 0;
}
