#pragma once
// Prefabs are builder functions registered by name (the scene assembly registers them at start-up).
#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;
class Scene;

class PrefabRegistry {
public:
    // The builder creates the prefab's root under `parent` and returns it. It is called with an inactive staging
    // parent, so Awake/OnEnable run only after every field is set.
    using Builder = std::function<GameObject&(Scene&, GameObject& parent)>;

    void Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }
    bool Has(const std::string& name) const { return _builders.count(name) != 0; }
    const Builder* Find(const std::string& name) const {
        auto it = _builders.find(name);
        return it == _builders.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Builder> _builders;
};

}  // namespace engine
