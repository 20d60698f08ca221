#pragma once
// One row of the sound table: which clip a sound plays.
#include "foundation/AudioClip.h"
#include "foundation/SoundId.h"

struct AudioItem {
    SoundId SoundType = SoundId::None;
    ::AudioClip AudioClip;
};
