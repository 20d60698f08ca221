#pragma once
// The scene's popup service. Each popup type exists once as a template, a prefab registered with the
// engine's prefab registry; every opening builds a fresh copy under the popup container, and closing plays
// its hide animation (when it carries one) and destroys it.
//
// `_popups` names the template prefabs. When the manager wakes, each is built once, off-scene and without
// waking anything, to learn the concrete class of the ManagedUI at its root: that class's bare name (no
// namespace) is its key, and OpenPopup<T> finds a template only under T's own bare name. Builders must be
// registered with the engine before the manager wakes (or added later with Register). A second template of
// one class, an unknown prefab or one without a ManagedUI at its root is logged and skipped; the first
// registration of a key stays.
//
// The manager keeps no list of open popups and lets several copies of a type be open at once, stacked in
// creation order under the container.
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ManagedUI.h"
#include "foundation/PopupArgs.h"
#include "foundation/TypeName.h"

class PopupManager : public engine::Behaviour {
public:
    std::vector<std::string> _popups;
    engine::Handle<engine::GameObject> _popupsContainer;

    // The manager registered last (a later manager replaces an earlier one); null when none is alive in
    // the running engine.
    static PopupManager* Singleton();

    void Awake() override;

    // Adds one template by prefab name; false (logged) when it cannot be used or its key is taken.
    bool Register(const std::string& prefabName);
    bool IsRegistered(const std::string& typeName) const { return popupRegistry.count(typeName) != 0; }

    // Opens a new T filled from `args`; null when no template is registered under T's name (nothing is
    // logged: callers check) or when the template does not build a T (logged).
    template <class T, class... A>
    T* OpenPopup(A&&... args) {
        return OpenPopupWith<T>(PopupArgs::Make(std::forward<A>(args)...));
    }
    template <class T>
    T* OpenPopupWith(const PopupArgs& args) {
        static_assert(std::is_base_of_v<ManagedUI, T>, "popups derive from ManagedUI");
        ManagedUI* built = Build(TypeName::Short<T>());
        if (!built) return nullptr;
        T* popup = dynamic_cast<T*>(built);
        if (!popup) {
            Reject(*built, TypeName::Short<T>());
            return nullptr;
        }
        Show(*popup, args);
        return popup;
    }

    // Closes an open popup (hide animation, then destroy). A popup already closing is left alone.
    template <class T>
    void ClosePopup(T* popup) {
        if (popup) Close(*popup);
    }
    void Close(ManagedUI& popup);

private:
    friend class ManagedUI;

    ManagedUI* Build(const std::string& typeName);
    void Reject(ManagedUI& built, const std::string& requested);
    void Show(ManagedUI& popup, const PopupArgs& args);
    // The close itself, once it has been marked as started.
    static void HideAndDestroy(ManagedUI& popup);

    // Type name -> prefab name.
    std::map<std::string, std::string> popupRegistry;
};
