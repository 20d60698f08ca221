#pragma once
// The small building steps the HUD builders share: a UI object of a size at a place, a picture, a label,
// a button with its label or icon, a spark burst, a full-screen layer. Positions are anchored positions in
// the parent's rectangle (the centre of a 1080 by 1920 screen is (0, 0)).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UIParticleBurst.h"

class HudBuild {
public:
    static constexpr const char* Font = "Font/Alibaba-PuHuiTi-Heavy";
    static constexpr engine::Color PanelColor{0.16f, 0.19f, 0.32f, 1};
    static constexpr engine::Color ButtonColor{0.27f, 0.62f, 0.33f, 1};
    static constexpr engine::Color BadgeColor{0.86f, 0.24f, 0.24f, 1};
    static constexpr engine::Color Gold{1, 0.83f, 0.3f, 1};
    // Exit, close and give-up buttons.
    static constexpr engine::Color ExitColor{0.75f, 0.3f, 0.28f, 1};

    static engine::GameObject& Ui(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 size, engine::Vector2 position = {0, 0});
    // A child filling its parent.
    static engine::GameObject& Layer(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name);
    static engine::Image& AddImage(engine::GameObject& object, const std::string& sprite,
                                   engine::Color color = engine::Color::White(), bool raycastTarget = false);
    static engine::Text& AddText(engine::GameObject& object, const std::string& text, int fontSize,
                                 engine::Color color = engine::Color::White());
    // A child label named "Txt-<key>-", so the screen's language tool translates it.
    static engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& key,
                               int fontSize, engine::Vector2 size, engine::Vector2 position = {0, 0});
    // A button on a rounded plate, with a translated label when `key` is not empty.
    static engine::Button& MakeButton(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, const std::string& key, engine::Vector2 size,
                                      engine::Vector2 position, engine::Color plate = ButtonColor);
    // A burst of `sparks` small pictures under a new child "name".
    static UIParticleBurst& MakeBurst(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, int sparks, const std::string& sprite,
                                      float distance, float duration);
    // onClick runs `action` on the component while it lives.
    template <class T>
    static void Bind(engine::Button& button, T& owner, void (T::*action)()) {
        const engine::Handle<T> target(&owner);
        button.onClick.Add(&owner, [target, action] {
            if (T* live = target.Get()) (live->*action)();
        });
    }
};
