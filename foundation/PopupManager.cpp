/*
 * Register builds each template once to learn its class and maps that class's bare name to the
 * prefab name. OpenPopupWith then goes through Build, a cast to the wanted type, and Show, or
 * Reject when the cast fails. Closing passes through BeginClose once and ends in HideAndDestroy,
 * at once or after the hide animation.
 */
#include "foundation/PopupManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"
#include "foundation/IAnimatableUI.h"

namespace {

engine::Handle<PopupManager>& Stored() {
    static engine::Handle<PopupManager> stored;
    return stored;
}

// A scene without an engine falls back to the current one.
engine::Engine& EngineOf(const engine::Behaviour& behaviour) {
    engine::Engine* owner = behaviour.scene().engine();
    return owner ? *owner : engine::Engine::Current();
}

}  // namespace

PopupManager* PopupManager::Singleton() {
    PopupManager* live = Stored().Get();
    if (!live) return nullptr;
    const engine::Engine* current = engine::Engine::CurrentOrNull();
    return current && live->scene().engine() == current ? live : nullptr;
}

void PopupManager::Awake() {
    Stored() = this;
    // A template that cannot be used is logged by Register and does not stop the rest.
    for (const std::string& prefab : _popups) Register(prefab);
}

bool PopupManager::Register(const std::string& prefabName) {
    engine::Engine& owner = EngineOf(*this);
    const engine::PrefabRegistry::Builder* builder = owner.prefabs().Find(prefabName);
    if (!builder) {
        engine::Log::Warning("PopupManager: no prefab named '{}'; the popup template is skipped", prefabName);
        return false;
    }
    // Built under an inactive parent, so none of its behaviours wakes; only its root's class is read.
    engine::Scene& scene = owner.scene();
    engine::GameObject& staging = scene.CreateGameObject("__popupProbe");
    staging.SetActive(false);
    engine::GameObject& probe = (*builder)(scene, staging);
    const ManagedUI* popup = probe.GetComponent<ManagedUI>();
    // typeid on the dereferenced pointer gives the concrete class, not ManagedUI. The name is
    // copied into a string now because the probe is destroyed next.
    const std::string key = popup ? TypeName::Short(typeid(*popup)) : std::string();
    // Takes the probe along with its parent, ahead of the checks, so no return below leaves it in
    // the scene.
    scene.Destroy(&staging);

    if (key.empty()) {
        engine::Log::Warning("PopupManager: prefab '{}' has no ManagedUI at its root; skipped", prefabName);
        return false;
    }
    // emplace leaves an existing entry untouched, and `it` then points at that entry, which the
    // warning names.
    const auto [it, added] = popupRegistry.emplace(key, prefabName);
    if (!added) {
        engine::Log::Warning(
            "PopupManager: popup type '{}' is already registered by prefab '{}'; '{}' is skipped", key,
            it->second, prefabName);
        return false;
    }
    return true;
}

ManagedUI* PopupManager::Build(const std::string& typeName) {
    auto it = popupRegistry.find(typeName);
    if (it == popupRegistry.end()) return nullptr;
    engine::GameObject* built = EngineOf(*this).Instantiate(it->second, _popupsContainer.Get());
    if (!built) return nullptr;
    ManagedUI* popup = built->GetComponent<ManagedUI>();
    if (!popup) {
        engine::Log::Error("PopupManager: prefab '{}' no longer builds a popup", it->second);
        scene().Destroy(built);
    }
    return popup;
}

// Reached, for example, when two popup classes in different namespaces share a bare name: the key
// matches but the cast fails.
void PopupManager::Reject(ManagedUI& built, const std::string& requested) {
    engine::Log::Error("PopupManager: the template registered as '{}' builds a '{}'", requested,
                       TypeName::Short(typeid(built)));
    scene().Destroy(&built.gameObject());
}

void PopupManager::Show(ManagedUI& popup, const PopupArgs& args) {
    // The animation or OnShow may destroy the popup, so SetUI runs only if the handle still finds
    // it.
    engine::Handle<ManagedUI> alive(&popup);
    if (auto* animatable = popup.GetComponent<IAnimatableUI>()) animatable->PlayShow({});
    popup.OnShow({});
    if (alive) popup.SetUI(args);
}

void PopupManager::Close(ManagedUI& popup) {
    if (!popup.BeginClose()) return;
    HideAndDestroy(popup);
}

void PopupManager::HideAndDestroy(ManagedUI& popup) {
    // The hide animation may call back after the object has gone, so the callback holds a handle
    // and then does nothing.
    engine::Handle<engine::GameObject> object(&popup.gameObject());
    auto destroy = [object] {
        if (engine::GameObject* go = object.Get()) go->scene().Destroy(go);
    };
    if (auto* animatable = popup.GetComponent<IAnimatableUI>()) {
        animatable->PlayHide(destroy);
    } else {
        destroy();
    }
}
