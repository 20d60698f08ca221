/*
 * Animates a fixed set of images as a burst. Play stops whatever is running, then gives each image
 * a direction and starts its move, shrink and fade together; the end of the fade switches the
 * image off. The images' active flags are the only record of a running burst, and IsPlaying reads
 * them.
 */
#include "screens/UIParticleBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/EffectRandomSource.h"

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float JitterDegrees = 20.f;
}  // namespace

void UIParticleBurst::Awake() {
    for (const auto& particle : _particles) {
        if (engine::Image* image = particle.Get()) image->gameObject().SetActive(false);
    }
}

void UIParticleBurst::OnDisable() {
    StopAll();
}

void UIParticleBurst::StopAll() {
    for (const auto& particle : _particles) {
        engine::Image* image = particle.Get();
        if (!image) continue;
        // Move and scale run on the transform and the fade on the image, so both targets have to
        // be killed.
        engine::DOKill(image->transform());
        engine::DOKill(*image);
        image->gameObject().SetActive(false);
    }
}

void UIParticleBurst::Play() {
    ++_playCount;
    StopAll();
    engine::Random& random = EffectRandomSource::Current();
    const int count = static_cast<int>(_particles.size());
    for (int i = 0; i < count; ++i) {
        engine::Image* image = _particles[static_cast<size_t>(i)].Get();
        if (!image) continue;
        // With six particles, the one at index 1 has a base of 60 degrees and lands between 40 and
        // 80. Empty entries still count, leaving a gap in the ring.
        const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(count) +
                              random.Range(-JitterDegrees, JitterDegrees);
        const float radians = degrees * Pi / 180.f;
        const engine::Vector3 to{std::cos(radians) * _distance, std::sin(radians) * _distance, 0};

        engine::Transform& t = image->transform();
        image->gameObject().SetActive(true);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale(1.f);
        // The previous fade ended at alpha 0; only alpha is restored, so the tint stays.
        image->color = image->color.WithAlpha(1);
        const engine::Handle<engine::Image> spark(image);
        engine::DOLocalMove(t, to, _duration);
        engine::DOScale(t, 0.3f, _duration);
        engine::DOFade(*image, 0, _duration).OnComplete([spark] {
            if (spark) spark->gameObject().SetActive(false);
        });
    }
}

bool UIParticleBurst::IsPlaying() const {
    for (const auto& particle : _particles) {
        const engine::Image* image = particle.Get();
        if (image && image->gameObject().activeSelf()) return true;
    }
    return false;
}
