#pragma once
// One goal of the running level in the goal banner or list: the picture of its kind (exactly one is on; a
// kind without a picture shows only the count), the remaining count and, once the goal is done, a tick.
// Every change pops the icon; the count text changes only at the end of the pop, so an icon shows its old
// count while a collected block is still flying to it.
//
// Also the shared helpers of the banner and the list, which keep their icons by handle: an icon destroyed
// elsewhere simply drops out.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/ui/Text.h"
#include "gameplay/Goal.h"
#include "gameplay/LevelEnums.h"
#include "screens/UIParticleBurst.h"

class UIGoalIcon : public engine::Behaviour {
public:
    using Goal = Ornath::Data::Goal;

    static constexpr float PopScale = 1.1f;
    static constexpr float PopUpSeconds = 0.2f;
    static constexpr float PopDownSeconds = 0.1f;
    static constexpr float FinishPopScale = 1.2f;
    static constexpr float FinishPopSeconds = 0.1f;
    static constexpr float TickStartScale = 0.8f;
    static constexpr float TickSeconds = 0.2f;
    static constexpr float TickOvershoot = 2.5f;

    // Editor values.
    engine::Handle<engine::Text> _goalCount;
    engine::Handle<engine::GameObject> _finishIcon;
    engine::Handle<UIParticleBurst> _starEffect;
    engine::Handle<engine::GameObject> _star;
    engine::Handle<engine::GameObject> _magnet;
    engine::Handle<engine::GameObject> _ice;
    engine::Handle<engine::GameObject> _colorChangeRed;
    engine::Handle<engine::GameObject> _colorChangeGreen;
    engine::Handle<engine::GameObject> _colorChangeBlue;
    engine::Handle<engine::GameObject> _timerBomb;

    Ornath::Data::GoalType GoalType() const { return _goalType; }
    // The colour of a colour-change goal; kept from before for other kinds.
    Ornath::Data::BlockColor BlockColor() const { return _blockColor; }
    engine::GameObject* CurrentIcon() const { return _currentIcon.Get(); }

    void SetGoal(const Goal& goal, bool playSound, bool playEffect);
    void SetCount(int count);

    // ---- Shared by the banner and the list ----
    // The first icon of the goal's kind (and, for colour-change goals, of its colour); null when none.
    static UIGoalIcon* FindIcon(const std::vector<engine::Handle<UIGoalIcon>>& icons, const Goal& goal);
    // Destroys every icon and empties the list.
    static void ClearIcons(std::vector<engine::Handle<UIGoalIcon>>& icons);
    // Builds icons from the template under the container until the list holds `count`.
    static void FillIcons(std::vector<engine::Handle<UIGoalIcon>>& icons,
                          const engine::PrefabRegistry::Builder& iconTemplate, engine::GameObject* container,
                          size_t count);

private:
    engine::GameObject* PictureFor(const Goal& goal);

    Ornath::Data::GoalType _goalType = Ornath::Data::GoalType::Null;
    Ornath::Data::BlockColor _blockColor = Ornath::Data::BlockColor::None;
    engine::Handle<engine::GameObject> _currentIcon;
};
