/*
 * Hands out the generator held by the running engine's own system.
 */
#include "foundation/EffectRandomSource.h"

#include "engine/core/Engine.h"

engine::Random& EffectRandomSource::Current() {
    return engine::Engine::Current().System<EffectRandomSource>().random();
}
