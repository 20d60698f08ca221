#include "gameplay/TimerBombDangerSignal.h"

#include "foundation/AudioManager.h"
#include "foundation/SoundId.h"

void TimerBombDangerSignal::PlayCountSound() { AudioManager::Instance().PlaySound(SoundId::BombCountTime); }
