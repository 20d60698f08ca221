#pragma once
// Makes sound emitters from a template; the default template is an object with an AudioSource and a
// SoundEmitter.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/AudioSource.h"
#include "foundation/Factory.h"
#include "foundation/SoundEmitter.h"

class SoundEmitterFactorySO : public Factory<SoundEmitter> {
public:
    SoundEmitterFactorySO() : Factory<SoundEmitter>(DefaultTemplate) {}

    static engine::GameObject& DefaultTemplate(engine::Scene& scene, engine::GameObject& parent) {
        engine::GameObject& object = scene.CreateGameObject("SoundEmitter", &parent);
        object.AddComponent<AudioSource>();
        object.AddComponent<SoundEmitter>();
        return object;
    }
};
