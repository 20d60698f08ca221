#include "engine/time/WallClock.h"

namespace engine {

std::chrono::system_clock::time_point SystemWallClock::Now() const {
    return std::chrono::system_clock::now();
}

}  // namespace engine
