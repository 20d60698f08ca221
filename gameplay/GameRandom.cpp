/*
 * Looks the random source up on the running engine at each call.
 */
#include "gameplay/GameRandom.h"

#include "engine/core/Engine.h"

engine::Random& GameRandom::Current() {
    return engine::Engine::Current().System<GameRandom>().random();
}
