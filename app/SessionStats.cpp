/*
 * Times each frame from FrameStarted to FrameDone, samples resident memory after it and gives the
 * figures out as one JSON object. Attach has to come before the first frame that should count,
 * since answered presses and placements are found through the engine it is given. Its board
 * callback keeps a pointer to this object, which therefore must not move or go away while the
 * board can still call it.
 */
#include "app/SessionStats.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/storage/FileIO.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/ChessBoard.h"

namespace ornath::app {

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Counts from the steady clock's own epoch, not from a calendar date, so it compares only with
// readings of that same clock.
double SinceEpochMs(std::chrono::steady_clock::time_point t) {
    return Milliseconds(t.time_since_epoch());
}

// The colon test keeps a field from matching a longer name that starts the same. stol skips the
// blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
long StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            try {
                return std::stol(line.substr(field.size() + 1));
            } catch (const std::exception&) {
                return 0;
            }
        }
    }
    return 0;
}

}  // namespace

long SessionStats::ResidentKb() {
    return StatusKb("VmRSS");
}

long SessionStats::PeakResidentKb() {
    return StatusKb("VmHWM");
}

void SessionStats::Attach(engine::Engine& engine) {
    _engine = &engine;
    // The demonstration scene has no board; then no placement is counted.
    if (ChessBoard* board = engine.scene().FindObjectOfType<ChessBoard>(true)) {
        board->OnPuzzlePlaced.Add([this](Puzzle&) { ++_placements; });
    }
}

void SessionStats::FrameStarted() {
    _frameStart = Clock::now();
}

void SessionStats::FrameDone() {
    const Clock::time_point now = Clock::now();
    _frameSeconds.push_back(std::chrono::duration<double>(now - _frameStart).count());
    // Read after the push above, so frame numbers start at 1.
    const long frame = Frames();
    if (!_firstFrameDone) _firstFrameDone = now;
    if (!_firstAnsweredPress && _engine) {
        const engine::EventSystem* events = _engine->FindSystem<engine::EventSystem>();
        if (events && events->PressesHandled() > 0) {
            // This is the end of the frame that handled the press, not the moment of the press
            // itself.
            _firstAnsweredPress = now;
            _firstAnsweredFrame = frame;
        }
    }
    // Outside the frame's own time: reading the figure is not part of the frame.
    const long kb = ResidentKb();
    // Compared with the last figure kept, not the last one read, so slow growth adds up: after
    // 50000, a reading of 50600 is dropped and 51024 is kept.
    if (_residentKb.empty() || std::labs(kb - _residentKb.back().second) >= RssStepKb) {
        _residentKb.emplace_back(frame, kb);
    }
}

std::string SessionStats::Json() const {
    nlohmann::json out;
    out["startedAtMs"] = SinceEpochMs(_started);
    out["frames"] = Frames();
    // A milestone that was never reached leaves its keys out instead of showing zero.
    if (_firstFrameDone) {
        out["firstFrameAtMs"] = SinceEpochMs(*_firstFrameDone);
        out["firstFrameMs"] = Milliseconds(*_firstFrameDone - _started);
    }
    if (_firstAnsweredPress) {
        out["firstAnsweredPressAtMs"] = SinceEpochMs(*_firstAnsweredPress);
        out["firstAnsweredPressMs"] = Milliseconds(*_firstAnsweredPress - _started);
        out["firstAnsweredPressFrame"] = _firstAnsweredFrame;
    }
    nlohmann::json frames = nlohmann::json::array();
    for (const double seconds : _frameSeconds) frames.push_back(seconds * 1000.0);
    out["frameMs"] = std::move(frames);
    nlohmann::json resident = nlohmann::json::array();
    for (const auto& [frame, kb] : _residentKb) resident.push_back({frame, kb});
    // Added whatever the step, so the list has an entry even when no frame ran.
    resident.push_back({Frames(), ResidentKb()});
    out["residentKb"] = std::move(resident);
    out["peakResidentKb"] = PeakResidentKb();
    out["placements"] = _placements;
    return out.dump();
}

engine::Result<void> SessionStats::Write(const std::filesystem::path& file) const {
    return engine::WriteFileAtomic(file, Json());
}

}  // namespace ornath::app
