/*
 * Plays named clips along two paths: effects are chunks on mixer channels, music scores are
 * streams rendered inside the mixer's music hook. Both draw their voice ids from one counter, so a
 * call that takes an id looks among the channels first and hands the id to the streams when no
 * channel holds it. Effects finished by the builder enter the clip map when Play or WaitForClips
 * collects them, so the map itself is not touched from the worker.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace engine {

namespace {

// Clamps before scaling, so 0.5 gives 64 of the mixer's 128 and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The mixer's music hook: it runs on the audio thread and is the first to write each block.
void SDLCALL FillMusic(void* streams, Uint8* stream, int bytes) {
    // The mixer counts bytes, Fill counts frames: a stereo frame of two 16-bit samples is 4 bytes,
    // so a 4096-byte block is 1024 frames.
    static_cast<MusicStreams*>(streams)->Fill(reinterpret_cast<int16_t*>(stream),
                                              bytes / static_cast<int>(sizeof(int16_t) * ClipSynthesiser::kChannels));
}

}  // namespace

SdlAudio::SdlAudio(SoundBank bank)
    : _synthesiser(std::make_shared<const ClipSynthesiser>(std::move(bank))),
      _streams(std::make_unique<MusicStreams>()),
      _builder(std::make_unique<ClipBuilder>(_synthesiser)),
      _voices(kVoices) {
    // The hook keeps a raw pointer and may fire at once on the audio thread, so the streams must
    // exist by now and stay until the destructor unhooks them.
    Mix_HookMusic(&FillMusic, _streams.get());
}

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    return Open(SoundBank::Load());
}

std::unique_ptr<SdlAudio> SdlAudio::Open(SoundBank bank) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No audio device ({}): the game carries on silently", SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: the synthesised samples are handed to the mixer as they are.
    if (Mix_OpenAudioDevice(ClipSynthesiser::kSampleRate, AUDIO_S16SYS, ClipSynthesiser::kChannels, 1024,
                            nullptr, 0) != 0) {
        Log::Info("No audio device ({}): the game carries on silently", Mix_GetError());
        return nullptr;
    }
    // One channel per entry of _voices, so a channel number can index that vector directly.
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(bank)));
}

SdlAudio::~SdlAudio() {
    Mix_HookMusic(nullptr, nullptr);  // takes the mixer's lock: no block is being rendered after this
    _builder.reset();
    Mix_HaltChannel(-1);
    _clips.clear();  // chunks go before the device closes
    Mix_CloseAudio();
}

void SdlAudio::SynthesiseClip(const std::string& name, ClipKind kind) {
    if (kind == ClipKind::Effect) {
        _builder->Queue(name);
        return;
    }
    auto score = std::make_shared<const SynthScore>(_synthesiser->Score(name, kind));
    // The streams find the old score by its address, so they are told to stop it before the map
    // entry that holds it is replaced.
    if (auto old = _scores.find(name); old != _scores.end()) _streams->StopScore(old->second.get());
    _scores[name] = std::move(score);
}

bool SdlAudio::AddClip(const std::string& name, std::vector<int16_t> samples) {
    if (samples.empty()) return false;
    auto clip = std::make_unique<Clip>();
    clip->samples = std::move(samples);
    // The chunk borrows the sample buffer instead of copying it, so the samples must stay
    // unchanged for as long as the chunk lives. The length is in bytes: 1000 samples are 2000.
    clip->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                        static_cast<Uint32>(clip->samples.size() * sizeof(int16_t))));
    if (!clip->chunk) {
        Log::Warning("Cannot load the clip {}: {}", name, Mix_GetError());
        return false;
    }
    auto old = _clips.find(name);
    if (old != _clips.end()) {
        // Voices still playing the old samples stop before those samples go away.
        for (int ch = 0; ch < kVoices; ++ch) {
            if (_voices[ch].chunk == old->second->chunk.get()) Mix_HaltChannel(ch);
        }
    }
    // Registered last, so a failed load above leaves an earlier clip of that name in place.
    _clips[name] = std::move(clip);
    return true;
}

void SdlAudio::AdoptBuilt() {
    for (auto& [name, samples] : _builder->TakeFinished()) AddClip(name, std::move(samples));
}

void SdlAudio::WaitForClips() {
    _builder->WaitUntilIdle();
    AdoptBuilt();
}

bool SdlAudio::HasClip(const std::string& clip) const {
    // An effect still being built counts as present, since Play can fetch it.
    return _clips.count(clip) != 0 || _scores.count(clip) != 0 || _builder->IsPending(clip);
}

VoiceId SdlAudio::Play(const std::string& name, float volume, bool loop) {
    AdoptBuilt();
    // Scores are looked up first, so a score hides an effect of the same name.
    if (auto score = _scores.find(name); score != _scores.end()) {
        _streams->Start(++_lastVoice, score->second, volume, loop);
        return _lastVoice;
    }
    auto it = _clips.find(name);
    if (it == _clips.end()) {
        // The effect may still be with the builder, so it is asked for by name before the clip is
        // reported missing.
        if (std::optional<std::vector<int16_t>> samples = _builder->Take(name)) AddClip(name, std::move(*samples));
        it = _clips.find(name);
    }
    if (it == _clips.end()) {
        Log::WarningOnce("audio-clip:" + name, "No clip named '" + name + "'");
        return 0;
    }
    Mix_Chunk* chunk = it->second->chunk.get();
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kVoices) return 0;  // every voice busy: the sound is dropped
    Mix_Volume(ch, MixVolume(volume));
    // The id is raised before use, so real voices start at 1 and 0 can mean that nothing was
    // started.
    _voices[ch] = {++_lastVoice, chunk};
    return _lastVoice;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    // Unused slots hold id 0, so without this test a failed Play's id would match one of them.
    if (voice == 0) return -1;
    for (int ch = 0; ch < kVoices; ++ch) {
        if (_voices[ch].id == voice) return ch;
    }
    return -1;
}

void SdlAudio::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) {
        _streams->Stop(voice);
        return;
    }
    Mix_HaltChannel(ch);
    _voices[ch] = {};
}

void SdlAudio::StopAll() {
    Mix_HaltChannel(-1);
    _streams->StopAll();
    std::fill(_voices.begin(), _voices.end(), Voice{});
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    if (ch < 0) return _streams->IsPlaying(voice);
    // A finished channel keeps its id in _voices, so the mixer has to say whether it still sounds.
    return Mix_Playing(ch) && Mix_GetChunk(ch) == _voices[ch].chunk;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_Volume(ch, MixVolume(volume));
    } else {
        _streams->SetVolume(voice, volume);
    }
}

void SdlAudio::SetMuted(bool muted) {
    _muted = muted;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    // The master volume covers the channels but not what the music hook writes, so the streams are
    // muted separately.
    _streams->SetMuted(muted);
}

}  // namespace engine
