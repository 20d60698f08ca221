// What the game's sound costs. At start-up the main thread opens the device and registers every clip of
// the game (effects are only queued, music scores are built): goal well under 10 ms, so the first frames
// never wait for sound. The effects are then synthesised on a worker thread (reported: the whole set), and
// the music is rendered block by block on the mixer's thread while it plays (reported per second of music;
// goal: a few per cent of one core). Run with SDL_AUDIODRIVER=dummy (set when unset).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/scene/GameSounds.h"
#include "engine/sdl/ClipSynthesiser.h"
#include "engine/sdl/MusicStreams.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using namespace engine;

void OpenAndRegisterTheGameSounds(benchmark::State& state) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<ornath::app::SoundClip> clips = ornath::app::GameSounds::Clips();
    SDL_Init(0);
    for (auto _ : state) {
        std::unique_ptr<SdlAudio> audio = SdlAudio::Open();
        if (!audio) {
            state.SkipWithError("no audio device");
            break;
        }
        for (const auto& clip : clips) audio->SynthesiseClip(clip.name, clip.kind);
        state.PauseTiming();
        audio->WaitForClips();  // not part of the start: the worker does this while the game runs
        audio.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.ResumeTiming();
    }
    SDL_Quit();
}
BENCHMARK(OpenAndRegisterTheGameSounds)->Unit(benchmark::kMillisecond)->Iterations(10);

void LoadTheSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Load());
}
BENCHMARK(LoadTheSoundBank)->Unit(benchmark::kMillisecond);

void SynthesiseEveryEffect(benchmark::State& state) {
    const ClipSynthesiser synth(SoundBank::Load());
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& name : synth.Bank().EffectNames()) bytes += synth.Synthesise(name, ClipKind::Effect).size() * 2;
    }
    state.counters["held_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(SynthesiseEveryEffect)->Unit(benchmark::kMillisecond);

// One second of a track, as the mixer's hook asks for it: 1024 frames at a time.
void StreamOneSecondOfMusic(benchmark::State& state, const char* track) {
    const ClipSynthesiser synth(SoundBank::Load());
    auto score = std::make_shared<const SynthScore>(synth.Score(track, ClipKind::Music));
    MusicStreams streams;
    streams.Start(1, score, 0.25f, true);
    std::vector<int16_t> block(1024 * 2);
    for (auto _ : state) {
        for (int frames = 0; frames < ClipSynthesiser::kSampleRate; frames += 1024) streams.Fill(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["loop_s"] = static_cast<double>(score->Frames()) / ClipSynthesiser::kSampleRate;
}
BENCHMARK_CAPTURE(StreamOneSecondOfMusic, main_menu, "music_main_menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StreamOneSecondOfMusic, level, "music_level")->Unit(benchmark::kMillisecond);

}  // namespace
