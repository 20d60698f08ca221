/*
 * Carries one run from parsed options to an exit code in two stages. Run loads the pointer script,
 * settles and locks the data folder, calls Play, and then saves pending settings while the lock is
 * still held. Play creates SDL, the output, the pointers and the engine in an order set by their
 * lifetimes, lets the assembly build the scene, and loops over pumping events, stepping,
 * presenting and, when paced, waiting. Bad input ends the run before Play with kBadUsage; failures
 * inside Play give kFailure.
 */
#include "app/GameApp.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include "app/PointerScript.h"
#include "app/ScriptedPointerSource.h"
#include "app/SessionStats.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDataFolder.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlPointerSource.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SpriteCatalogue.h"
#include "engine/storage/Application.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/FileIO.h"
#include "engine/time/WallClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderSystem.h"
#include "engine/util/Log.h"

namespace ornath::app {

namespace {

// Only prints. The caller decides whether the run ends, so each use also returns or sets an exit
// code.
void Fail(const std::string& line) {
    std::fprintf(stderr, "ornath-blocks: %s\n", line.c_str());
}

}  // namespace

int GameApp::Run() {
    // Declared first, so that it outlives the engine whose board it listens to.
    std::unique_ptr<SessionStats> stats;
    // Taking the time here, before the script is loaded and the folder locked, lets a measurement
    // from this point include both. Without --stats the pointer stays null, which switches off
    // every stats call in Play.
    if (_options.stats) stats = std::make_unique<SessionStats>(SessionStats::Clock::now());

    // Bad input is reported before anything starts.
    std::vector<PointerScriptStep> script;
    if (_options.script) {
        auto loaded = PointerScript::Load(*_options.script);
        if (!loaded) {
            Fail("--script: " + loaded.error());
            return kBadUsage;
        }
        script = std::move(loaded.value());
    }

    // The per-user folder is looked up (and so made) only when no folder is given.
    std::filesystem::path dataDir;
    if (_options.dataDir) {
        dataDir = *_options.dataDir;
    } else {
        dataDir = engine::SdlDataFolder::PreferencePath();
        if (dataDir.empty()) dataDir = engine::Application::DefaultDataPath();
    }
    // Comes before the directory test below, since CheckPaths lets a --data-dir through that does
    // not exist yet. Only a folder the user named is tested.
    engine::Application::SetDataPath(dataDir);
    std::error_code folderError;
    if (_options.dataDir && !std::filesystem::is_directory(dataDir, folderError)) {
        Fail("--data-dir: cannot make the folder '" + dataDir.string() + "'");
        return kBadUsage;
    }

    // One game per data folder, held until every file of this run is written.
    engine::DataFolderLock lock(dataDir);
    switch (lock.GetState()) {
        case engine::DataFolderLock::State::InUse:
            Fail("the data folder " + lock.Reason() + "; close it first or use another --data-dir");
            return kBadUsage;
        // The game still runs, but leftover temporaries are not removed in this case: without the
        // lock, another run could be writing them at this moment.
        case engine::DataFolderLock::State::NotLockable:
            engine::Log::Warning("Playing without the data folder lock ({})", lock.Reason());
            break;
        case engine::DataFolderLock::State::Held:
            // Whatever a write cut short by a crash left behind is nobody's now.
            if (const int removed = engine::RemoveStaleTemporaries(dataDir))
                engine::Log::Info("Removed {} temporary file(s) left by an earlier run", removed);
            break;
    }
    // Play's engine is a local there and is gone when this returns, so settings changed during its
    // shutdown are still caught by the save below. That save runs after a failed Play too, and its
    // own failure is logged without changing the exit code.
    const int code = Play(std::move(script), dataDir, stats.get());
    // Settings still pending are written while the folder is still this game's.
    if (const engine::Result<void> saved = engine::Application::Prefs().Save(); !saved)
        engine::Log::Error("Settings changes were lost: {}", saved.error());
    return code;
}

int GameApp::Play(std::vector<PointerScriptStep> script, const std::filesystem::path& dataDir,
                  SessionStats* stats) {
    std::string error;
    // Declared first in Play, so it is destroyed last, after the window, the renderer and the
    // engine.
    const std::unique_ptr<engine::SdlRuntime> sdl = engine::SdlRuntime::Start(!_options.headless, &error);
    if (!sdl) {
        Fail("cannot start SDL: " + error + (_options.headless ? "" : " (try --headless)"));
        return kFailure;
    }

    std::unique_ptr<engine::SdlWindow> window;
    // Declared after the window, so it is destroyed before the window whose native handle it was
    // given.
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (_options.headless) {
        renderer = engine::SdlRenderer::Offscreen(engine::SdlWindow::kDefaultWidth,
                                                  engine::SdlWindow::kDefaultHeight);
    } else {
        window = engine::SdlWindow::Open("Ornath Blocks");
        if (window) renderer = engine::SdlRenderer::ForWindow(window->Native());
    }
    if (!renderer) {
        Fail(_options.headless ? "cannot create the offscreen renderer"
                               : "cannot open a window (try --headless)");
        return kFailure;
    }

    // Declared before the engine so that they outlive it: the engine's systems point at them.
    engine::SdlPointerSource mouse;
    std::unique_ptr<ScriptedPointerSource> scripted;
    engine::Engine engine;

    engine.System<engine::UIRenderSystem>().SetRenderer(renderer.get());
    engine.System<engine::UIRenderSystem>().SetClearColor(_assembly.clearColor);
    engine::IPointerSource* pointer = &mouse;
    if (_options.script) {
        // The script reads its time from the engine, so its steps follow the frames that were run
        // and not the machine's clock.
        scripted = std::make_unique<ScriptedPointerSource>(std::move(script),
                                                           [&engine] { return engine.time().unscaledTime; });
        pointer = scripted.get();
    }
    engine.System<engine::PointerInput>().SetSource(pointer);
    engine.System<engine::EventSystem>();
    engine::SpriteCatalogue::Shared().RegisterNativeSizes(engine.System<engine::SpriteCatalog>());

    // Without an audio device the game runs silent and does not fail. The clips are made before
    // the move, because `audio` is empty afterwards.
    if (std::unique_ptr<engine::SdlAudio> audio = engine::SdlAudio::Open()) {
        for (const SoundClip& clip : _assembly.sounds) audio->SynthesiseClip(clip.name, clip.kind);
        engine.System<engine::AudioSystem>().SetBackend(std::move(audio));
    }

    // value_or evaluates its argument either way, so the random device is read even with --seed;
    // the given seed still wins. The seed is logged below, so a run with a random one can be
    // repeated.
    const uint32_t seed = _options.seed.value_or(std::random_device{}());
    // A headless run replays exactly: its calendar moves with the frames, not with the machine's speed.
    std::shared_ptr<const engine::IWallClock> wallClock;
    if (_options.headless) {
        wallClock = std::make_shared<engine::GameTimeWallClock>(
            _options.startTime.value_or(std::chrono::system_clock::now()));
    }
    AppContext context{engine, _options, seed, wallClock};
    _assembly.build(context);
    if (stats) stats->Attach(engine);
    engine::Log::Info("Started {} (seed {}, data in {})", _assembly.name, seed, dataDir.string());

    // When a headless run has no frame count, the script's end decides; without either it runs until stopped.
    std::optional<long> frames = _options.frames;
    // Read anew at each use, so a target rate changed by the game counts from the next frame. Zero
    // or a negative rate falls back to 60.
    const auto interval = [&engine] {
        return 1.0 / (engine.targetFrameRate > 0 ? engine.targetFrameRate : 60);
    };
    if (!frames && _options.headless && scripted) {
        // Converts the script's end plus one second to frames, rounded up, with one to spare. At
        // 60 frames per second a script ending at 0.51 s gives 1.51 * 60 = 90.6, so 91 + 1 = 92
        // frames.
        frames = static_cast<long>(std::ceil((scripted->EndTime() + 1.0) / interval())) + 1;
    }
    // Must come after `frames` is filled in from the script, otherwise a scripted headless run
    // would wait in real time.
    const bool paced = !_options.headless || !frames;

    // With a script the pump gets no mouse source, so real mouse events do not mix with the
    // scripted ones.
    engine::SdlEventPump pump(engine, scripted ? nullptr : &mouse);
    engine::FramePacer pacer;
    int code = kOk;
    // Counting from 1 makes "--frames 1" step exactly once.
    for (long frame = 1;; ++frame) {
        if (stats) stats->FrameStarted();
        const bool open = pump.Pump();
        const engine::Letterbox box = renderer->CurrentLetterbox();
        // Set before each step, because a resized window changes the letterbox and pointer
        // positions would be mapped with the old one.
        mouse.SetMapping(box, window ? window->WindowToPixels(box.OutputWidth(), box.OutputHeight())
                                     : engine::Vector2{1, 1});
        // When the window has closed there is no further step, but the pass still goes on to the
        // screenshot and the present.
        if (open) engine.Step(interval());
        const bool last = !open || engine.quitRequested || (frames && frame >= *frames);
        // Saved before Present, since SDL does not promise the back buffer's contents after
        // presenting. A failure sets the exit code and lets the run end in the normal way.
        if (last && _options.screenshot && !renderer->SaveScreenshot(*_options.screenshot)) {
            Fail("cannot save the screenshot " + _options.screenshot->string());
            code = kFailure;
        }
        renderer->Present();
        // Called before the pacing wait, so the wait is not counted as part of the frame.
        if (stats) stats->FrameDone();
        if (last) break;
        if (paced) pacer.Wait(interval());
    }
    if (stats) {
        if (const engine::Result<void> written = stats->Write(*_options.stats); !written) {
            Fail("cannot write the stats " + _options.stats->string() + ": " + written.error());
            code = kFailure;
        }
    }
    // Has to happen while the engine is alive, because it is destroyed when Play returns.
    pump.PauseForQuit();
    return code;
}

}  // namespace ornath::app
