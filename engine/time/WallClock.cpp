#include "engine/time/WallClock.h"

#include "engine/time/Time.h"

namespace engine {

std::chrono::system_clock::time_point SystemWallClock::Now() const {
    return std::chrono::system_clock::now();
}

std::chrono::system_clock::time_point GameTimeWallClock::Now() const {
    const std::chrono::duration<double> elapsed(Time::RealtimeSinceStartup());
    return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

}  // namespace engine
