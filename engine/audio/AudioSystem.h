#pragma once
// The engine's one sound backend, so every player in the game (the sound manager, the music player) shares
// it: one mute, one set of voices. NullAudio until the app installs a real one.
#include <memory>

#include "engine/audio/IAudio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class AudioSystem final : public IEngineSystem {
public:
    explicit AudioSystem(Engine& engine);

    // Lets the silent backend's one-shots play out in real time, once a frame.
    void Tick(FramePhase phase, const TimeState& time) override;
    // Silences everything before the scene (and the players in it) goes away.
    void Shutdown() override;

    // Replaces the backend (null puts a fresh NullAudio back). Voices of the old backend are stopped first;
    // a mute carries over.
    void SetBackend(std::unique_ptr<IAudio> backend);
    IAudio& Backend() { return *_backend; }
    // The backend as a NullAudio, or null when a real one is installed (tests read its record).
    NullAudio* NullBackend() { return dynamic_cast<NullAudio*>(_backend.get()); }

private:
    std::unique_ptr<IAudio> _backend;
};

}  // namespace engine
