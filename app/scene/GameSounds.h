#pragma once
// The sounds the game's assembly asks the audio backend to synthesise at start-up (the project has no
// recordings): every clip of the game's sound table and of the framework player's clip list, the two music
// tracks as loops, everything else as effects. Read from the same assets the players read, so a clip the
// tables name always exists.
#include <vector>

#include "app/SceneAssembly.h"

namespace ornath::app {

class GameSounds {
public:
    static std::vector<SoundClip> Clips();
};

}  // namespace ornath::app
