#pragma once
// Natural sizes of the named sprites, per engine. The renderer's sprite catalogue (or the app, for art drawn
// procedurally) registers them; Image::SetNativeSize reads them. Unknown sprites have no size here.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteCatalog final : public IEngineSystem {
public:
    static constexpr Vector2 kFallbackSize{100, 100};

    explicit SpriteCatalog(Engine& /*engine*/) {}
    void Tick(FramePhase /*phase*/, const TimeState& /*time*/) override {}

    void SetNativeSize(const std::string& sprite, Vector2 size) { _sizes[sprite] = size; }
    std::optional<Vector2> NativeSize(const std::string& sprite) const {
        auto it = _sizes.find(sprite);
        if (it == _sizes.end()) return std::nullopt;
        return it->second;
    }
    bool Contains(const std::string& sprite) const { return _sizes.count(sprite) != 0; }

private:
    std::unordered_map<std::string, Vector2> _sizes;
};

}  // namespace engine
