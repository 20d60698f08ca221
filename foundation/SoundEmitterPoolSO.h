#pragma once
// The pool of sound emitters; its factory is the asset in _soundEmitterFactory.
#include <cassert>
#include <memory>

#include "foundation/ComponentPool.h"
#include "foundation/SoundEmitter.h"
#include "foundation/SoundEmitterFactorySO.h"

class SoundEmitterPoolSO : public ComponentPool<SoundEmitter> {
public:
    SoundEmitterPoolSO() = default;
    explicit SoundEmitterPoolSO(std::shared_ptr<SoundEmitterFactorySO> factory)
        : _soundEmitterFactory(std::move(factory)) {}

    std::shared_ptr<SoundEmitterFactorySO> _soundEmitterFactory;

    IComponentFactory<SoundEmitter>& Factory() const override {
        if (!_soundEmitterFactory) {
            assert(false && "SoundEmitterPoolSO has no factory: set _soundEmitterFactory");
            // Release builds go on with the default emitter template.
            static SoundEmitterFactorySO fallback;
            return fallback;
        }
        return *_soundEmitterFactory;
    }
};
