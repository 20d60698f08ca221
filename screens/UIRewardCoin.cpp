/*
 * Plays the coin sound even when no star effect is set.
 */
#include "screens/UIRewardCoin.h"

#include "foundation/AudioManager.h"

void UIRewardCoin::PlayStarEffect() {
    if (UIParticleBurst* effect = _starEffect.Get()) effect->Play();
    AudioManager::Instance().PlaySound(SoundId::CoinCollect);
}
