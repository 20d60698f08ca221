#pragma once
// A reference to a sound as the sound table holds it: the backend's clip name, its length (how long the clip
// plays, which is how long an effect's emitter stays busy) and its own loudness, multiplied into whatever
// volume the player sets. An empty name is no clip.
#include <string>

struct AudioClip {
    std::string name;
    float length = 0;
    float volume = 1;

    bool IsValid() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};
