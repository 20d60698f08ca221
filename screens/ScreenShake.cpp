/*
 * Restarts a banner's shake from upright. Older tweens are killed before the reset, since a live
 * one could overwrite the angle.
 */
#include "screens/ScreenShake.h"

#include "engine/tween/Tweens.h"
#include "screens/CameraViewport.h"

void ScreenShake::Play(engine::Transform& banner, CameraViewport* view) {
    engine::DOKill(banner);
    banner.SetLocalRotationZ(0);
    engine::DOShakeRotation(banner, Seconds, engine::Vector3(0, 0, StrengthDegrees), Vibrato, Randomness,
                            true);
    if (view) view->Jiggle();
}
