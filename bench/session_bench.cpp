// What a player feels of a whole session, measured on the game's executable: it starts headless on an empty
// data folder, opens the main menu, looks into the store, plays an endless game of a few hundred placements
// and then the first level from the level list (see tests/e2e/SessionPlayer.h). The session is played once
// in-process and recorded as a pointer script; each benchmark run replays it with the executable
// (--script, --seed, --start-time and --stats) and checks that the replay made the same placements and
// wrote the same save. Reported per run:
//   first_frame_ms        launch to the end of the first frame
//   first_input_ms        launch to the end of the first frame in which a press reached a handler
//   frame_median_ms, frame_p99_ms, frame_worst_ms, frames_over_16ms
//                         the frames after the first: input, update and drawing (not pacing)
//   first_second_worst_ms the worst of frames 2 to 60
//   peak_rss_mb           the process's peak resident memory (VmHWM)
// Goals: first input <= 150 ms, no frame over 16.7 ms after the first, peak resident memory <= 60 MB.
//
//   build/release/bench/session_bench [--benchmark_repetitions=3]
//   ORNATH_SESSION_PLACEMENTS=300   endless placements (default 300)
//   ORNATH_SESSION_OUT=DIR          keep the script, the stats and the logs there (to profile the same run:
//                                   ornath-blocks --headless --seed 20240611 --start-time "2024-06-11 09:30:00"
//                                   --script DIR/session.script --data-dir EMPTY_DIR)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchScratchDir.h"
#include "data/SaveManager.h"
#include "engine/time/DateTime.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "session/AppProcess.h"
#include "SessionPlayer.h"

namespace {

constexpr const char* kStartTime = "2024-06-11 09:30:00";
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

struct Recording {
    ornath::e2e::SessionPlan plan;
    ornath::e2e::RecordedSession session;
    std::string save;  // the save file the in-process session left
};

// Played once per process; every run replays the same script.
const Recording& TheRecording() {
    static const Recording recording = [] {
        Recording r;
        r.plan.start = *engine::ParseDateTime(kStartTime);
        r.plan.endlessPlacements = EnvironmentNumber("ORNATH_SESSION_PLACEMENTS", 300);
        const BenchScratchDir dir("ornath_session_record");
        engine::Log::SetLevel(engine::LogLevel::Error);
        r.session = ornath::e2e::SessionPlayer::Play(dir.path, r.plan);
        r.save = engine::ReadWholeFile(dir.path / SaveManager::SaveFileName);
        engine::Log::SetLevel(engine::LogLevel::Info);
        return r;
    }();
    return recording;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

void Report(const Recording& rec, const nlohmann::json& stats, const session::AppProcessRun& run,
            const std::vector<double>& frames) {
    const double launchedMs =
        std::chrono::duration<double, std::milli>(run.launched.time_since_epoch()).count();
    std::printf("session: %d placements recorded (%d endless in %d games, %d of them the tutorial's, %d in "
                "level 1, won: %s), %d ads closed, %d offers declined, %.0f s of game time\n",
                rec.session.Placements(), rec.session.endlessPlacements, rec.session.endlessGames,
                rec.session.tutorialPlacements,
                rec.session.levelPlacements, rec.session.levelWon ? "yes" : "no",
                rec.session.advertisementsClosed, rec.session.offersDeclined, rec.session.gameSeconds);
    std::printf("replay: %ld frames, %d placements, %.1f s wall; launch to main %.1f ms\n",
                stats.value("frames", 0L), stats.value("placements", 0), run.wallSeconds,
                stats.value("startedAtMs", 0.0) - launchedMs);
    // The slowest frames, with their number, show where the hitches are.
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a] > frames[b]; });
    std::printf("slowest frames (number: ms):");
    for (size_t i = 0; i < std::min<size_t>(12, order.size()); ++i)
        std::printf(" %zu: %.1f", order[i] + 1, frames[order[i]]);
    // Where the resident memory grew: the figure after the first frame, the largest rises and the end.
    const nlohmann::json& resident = stats["residentKb"];
    std::vector<std::pair<long, long>> rises;  // rise in kB, frame
    for (size_t i = 1; i < resident.size(); ++i)
        rises.emplace_back(resident[i][1].get<long>() - resident[i - 1][1].get<long>(), resident[i][0].get<long>());
    std::sort(rises.rbegin(), rises.rend());
    std::printf("\nresident memory: %.1f MB after frame 1, largest rises (frame: +MB):",
                resident.front()[1].get<long>() / 1024.0);
    for (size_t i = 0; i < std::min<size_t>(10, rises.size()) && rises[i].first > 0; ++i)
        std::printf(" %ld: %+.1f", rises[i].second, rises[i].first / 1024.0);
    std::printf(", %.1f MB at the end\n", resident.back()[1].get<long>() / 1024.0);
    std::fflush(stdout);
}

void BM_Session(benchmark::State& state) {
    const Recording& rec = TheRecording();
    if (!rec.session.failure.empty()) {
        state.SkipWithError(("the session could not be played: " + rec.session.failure).c_str());
        return;
    }
    const char* keep = std::getenv("ORNATH_SESSION_OUT");
    for (auto _ : state) {
        const BenchScratchDir dir("ornath_session_replay");
        const std::filesystem::path out = keep && *keep ? std::filesystem::path(keep) : dir.path;
        std::filesystem::create_directories(out);
        const std::filesystem::path script = out / "session.script", statsFile = out / "stats.json";
        std::ofstream(script) << rec.session.script;
        const std::filesystem::path data = dir.path / "data";
        std::filesystem::create_directories(data);

        const session::AppProcessRun run = session::AppProcess::Run(
            {"--headless", "--seed", std::to_string(rec.plan.seed), "--start-time", kStartTime, "--script",
             script.string(), "--stats", statsFile.string(), "--data-dir", data.string()},
            {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ORNATH_OFFLINE=0"}, out / "run.log");
        state.SetIterationTime(run.wallSeconds);
        if (run.exitCode != 0) {
            state.SkipWithError(("the executable failed: " + run.err).c_str());
            return;
        }
        const std::optional<nlohmann::json> parsed = engine::json::Parse(engine::ReadWholeFile(statsFile));
        if (!parsed) {
            state.SkipWithError("the executable wrote no readable stats");
            return;
        }
        const nlohmann::json& stats = *parsed;
        if (keep && *keep) {
            std::ofstream(out / "recorded.save") << rec.save;
            std::filesystem::copy_file(data / SaveManager::SaveFileName, out / "replayed.save",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The replay must be the recorded game: every placement made, the same save written.
        const int placements = rec.session.Placements() - rec.session.tutorialPlacements;
        if (stats.value("placements", -1) != placements ||
            engine::ReadWholeFile(data / SaveManager::SaveFileName) != rec.save) {
            state.SkipWithError(("the replay fell out of step: " + std::to_string(stats.value("placements", -1)) +
                                 " placements of " + std::to_string(placements))
                                    .c_str());
            return;
        }

        const std::vector<double> all = stats["frameMs"].get<std::vector<double>>();
        const std::vector<double> after(all.begin() + std::min<size_t>(1, all.size()), all.end());
        const std::vector<double> firstSecond(after.begin(), after.begin() + std::min<size_t>(59, after.size()));
        const double launchedMs =
            std::chrono::duration<double, std::milli>(run.launched.time_since_epoch()).count();
        state.counters["first_frame_ms"] = stats.value("firstFrameAtMs", 0.0) - launchedMs;
        state.counters["first_input_ms"] = stats.contains("firstAnsweredPressAtMs")
                                               ? stats.value("firstAnsweredPressAtMs", 0.0) - launchedMs
                                               : -1.0;
        state.counters["first_input_frame"] = stats.value("firstAnsweredPressFrame", 0);
        state.counters["frame_median_ms"] = Percentile(after, 0.5);
        state.counters["frame_p99_ms"] = Percentile(after, 0.99);
        state.counters["frame_worst_ms"] = after.empty() ? 0 : *std::max_element(after.begin(), after.end());
        state.counters["frames_over_16ms"] = static_cast<double>(
            std::count_if(after.begin(), after.end(), [](double ms) { return ms > kFrameBudgetMs; }));
        state.counters["first_second_worst_ms"] =
            firstSecond.empty() ? 0 : *std::max_element(firstSecond.begin(), firstSecond.end());
        state.counters["frames"] = static_cast<double>(all.size());
        state.counters["placements"] = stats.value("placements", 0);
        state.counters["peak_rss_mb"] = stats.value("peakResidentKb", 0L) / 1024.0;
        Report(rec, stats, run, all);
    }
}
BENCHMARK(BM_Session)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
