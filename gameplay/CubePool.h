#pragma once
// The falling cubes of the board: idle cubes wait, deactivated, under the pool's parent (the board's effect
// root) and are handed out again, so a big clear makes nothing new once the pool is warm.
#include <cassert>
#include <memory>

#include "foundation/ComponentPool.h"
#include "gameplay/CubeFactory.h"
#include "gameplay/WoodCube.h"

class CubePool : public ComponentPool<WoodCube> {
public:
    static constexpr int PrewarmCount = 20;

    CubePool() = default;
    explicit CubePool(std::shared_ptr<CubeFactory> factory) : _factory(std::move(factory)) {}

    std::shared_ptr<CubeFactory> _factory;

    IComponentFactory<WoodCube>& Factory() const override {
        if (!_factory) {
            assert(false && "CubePool has no factory: set _factory to a CubeFactory with the cube template");
            static CubeFactory fallback;  // release builds: a bare cube, logged by the factory
            return fallback;
        }
        return *_factory;
    }
};
