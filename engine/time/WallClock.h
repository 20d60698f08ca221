#pragma once

#include <chrono>

#include "engine/time/DateTime.h"

namespace engine {

// The calendar "now" for rules that depend on dates (daily gifts, cool-downs, day roll-over). Game
// code never reads the system clock itself; it is handed an IWallClock so tests can set the date.
class IWallClock {
  public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemWallClock final : public IWallClock {
  public:
    std::chrono::system_clock::time_point Now() const override;
};

// A clock that moves only when told to.
class ManualWallClock final : public IWallClock {
  public:
    ManualWallClock() = default;
    explicit ManualWallClock(std::chrono::system_clock::time_point now) : _now(now) {}

    std::chrono::system_clock::time_point Now() const override { return _now; }
    void Set(std::chrono::system_clock::time_point now) { _now = now; }
    void Advance(std::chrono::system_clock::duration by) { _now += by; }

  private:
    std::chrono::system_clock::time_point _now{};
};

// The calendar of a run that must replay exactly (a headless run, a scripted game): it starts at `start`
// and then moves only with the current engine's game time (its unscaled seconds, which every frame's
// step adds to), so the dates a run sees depend on its frames, never on how fast the machine ran them.
// Without a current engine it reads `start`.
class GameTimeWallClock final : public IWallClock {
  public:
    explicit GameTimeWallClock(std::chrono::system_clock::time_point start) : _start(start) {}

    std::chrono::system_clock::time_point Now() const override;
    std::chrono::system_clock::time_point Start() const { return _start; }

  private:
    std::chrono::system_clock::time_point _start;
};

}  // namespace engine
