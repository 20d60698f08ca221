#pragma once
// What a player feels of one run, for the session benchmark (--stats FILE): when the first frame was done
// and when the first frame that answered a touch was, how long every frame took (input, update and drawing,
// not the wait for the next frame's turn), how many pieces were placed, and the resident memory, sampled
// as the run goes and at its peak. Times are steady-clock instants, so a launcher can measure from the
// moment it started the process.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/Result.h"

namespace engine {
class Engine;
}

namespace ornath::app {

class SessionStats {
public:
    using Clock = std::chrono::steady_clock;
    // Resident memory is read after every frame and kept when it has moved by this much since the last
    // figure kept (and at the first frame and the end), so the file shows when it grows.
    static constexpr long RssStepKb = 1024;

    explicit SessionStats(Clock::time_point started) : _started(started) {}

    // Once the scene is built: presses are read from its event system, placements from its board.
    void Attach(engine::Engine& engine);
    void FrameStarted();
    void FrameDone();

    long Frames() const { return static_cast<long>(_frameSeconds.size()); }
    int Placements() const { return _placements; }
    // The file's text, JSON (times in milliseconds, memory in kilobytes).
    std::string Json() const;
    engine::Result<void> Write(const std::filesystem::path& file) const;

    // This process's "VmRSS" and "VmHWM" in kilobytes, 0 when unknown.
    static long ResidentKb();
    static long PeakResidentKb();

private:
    Clock::time_point _started;
    Clock::time_point _frameStart{};
    std::optional<Clock::time_point> _firstFrameDone;
    std::optional<Clock::time_point> _firstAnsweredPress;
    long _firstAnsweredFrame = 0;
    engine::Engine* _engine = nullptr;
    std::vector<double> _frameSeconds;
    std::vector<std::pair<long, long>> _residentKb;  // frame, kilobytes
    int _placements = 0;
};

}  // namespace ornath::app
