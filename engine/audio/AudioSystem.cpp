/*
 * Starts on a silent backend, feeds it frame time while it is installed, and hands over to another
 * on request.
 */
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem::AudioSystem(Engine& /*engine*/) : _backend(std::make_unique<NullAudio>()) {}

void AudioSystem::Tick(FramePhase phase, const TimeState& time) {
    if (phase != FramePhase::FrameStart) return;
    // Unscaled time lets one-shots run out even while timeScale is 0.
    if (NullAudio* silent = NullBackend()) silent->Advance(time.unscaledDeltaTime);
}

void AudioSystem::Shutdown() {
    _backend->StopAll();
}

void AudioSystem::SetBackend(std::unique_ptr<IAudio> backend) {
    _backend->StopAll();
    // Read before the assignment below destroys the old backend.
    const bool muted = _backend->Muted();
    _backend = backend ? std::move(backend) : std::make_unique<NullAudio>();
    if (muted) _backend->SetMuted(true);  // the player's mute survives a backend change
}

}  // namespace engine
