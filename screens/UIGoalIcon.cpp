/*
 * SetGoal switches the picture at once and leaves the number or the tick to a tween sequence, so
 * the display catches up a moment after the call. It also records the goal's kind and colour,
 * which FindIcon later compares to route an update to the right icon. The static helpers work on a
 * list owned by the caller: ClearIcons empties it, FillIcons extends it, and the caller then gives
 * each new icon its goal.
 */
#include "screens/UIGoalIcon.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"

namespace od = Ornath::Data;

// Besides choosing the picture, this stores the colour of a colour-change goal, which FindIcon
// needs to tell two such goals apart.
engine::GameObject* UIGoalIcon::PictureFor(const Goal& goal) {
    switch (goal.Type) {
        case od::GoalType::Star:
            return _star.Get();
        case od::GoalType::Magnet:
            return _magnet.Get();
        case od::GoalType::ColorChange:
            _blockColor = goal.BlockColor;
            switch (goal.BlockColor) {
                case od::BlockColor::Red:
                    return _colorChangeRed.Get();
                case od::BlockColor::Blue:
                    return _colorChangeBlue.Get();
                case od::BlockColor::Green:
                    return _colorChangeGreen.Get();
                default:
                    return nullptr;
            }
        case od::GoalType::Ice:
            return _ice.Get();
        case od::GoalType::TimerBomb:
            return _timerBomb.Get();
        default:
            return nullptr;
    }
}

void UIGoalIcon::SetGoal(const Goal& goal, bool playSound, bool playEffect) {
    _goalType = goal.Type;
    engine::GameObject* picture = PictureFor(goal);
    // The old picture goes off before the new one comes on; when both are the same object, the
    // reverse order would leave it hidden.
    if (engine::GameObject* current = _currentIcon.Get()) current->SetActive(false);
    if (picture) picture->SetActive(true);
    _currentIcon = picture;

    // A total of 10 with 7 collected leaves 3 and takes the short pop; zero or less takes the
    // finish branch.
    const int remaining = goal.Total - goal.CurrentCount;
    if (playSound) AudioManager::Instance().PlaySound(SoundId::StarCollected);
    if (playEffect) {
        if (UIParticleBurst* effect = _starEffect.Get()) effect->Play();
    }

    engine::Transform& icon = transform();
    const engine::Handle<UIGoalIcon> self(this);
    engine::Sequence pop = engine::Tweens::NewSequence();
    if (remaining > 0) {
        pop.Append(engine::DOScale(icon, PopScale, PopUpSeconds))
            .Append(engine::DOScale(icon, 1.f, PopDownSeconds))
            .OnComplete([self, remaining] {
                // Runs 0.3 s after the call, when the icon may already have been cleared, hence
                // the handle. The number was captured by value, so overlapping pops each write
                // their own.
                if (self) self->SetCount(remaining);
            });
        return;
    }

    // Nothing in this class turns the count back on, so a finished icon has to be replaced, not
    // reused, for a new goal.
    if (engine::Text* count = _goalCount.Get()) count->gameObject().SetActive(false);
    pop.Append(engine::DOScale(icon, FinishPopScale, FinishPopSeconds))
        .Append(engine::DOScale(icon, 1.f, FinishPopSeconds))
        .AppendCallback([self] {
            engine::GameObject* tick = self ? self->_finishIcon.Get() : nullptr;
            if (!tick) return;
            // The tick appears after the two finish pops, 0.2 s in, at scale 0.8; the tween
            // appended below then brings it to 1.
            tick->SetActive(true);
            tick->transform().SetLocalScale(TickStartScale);
        });
    if (engine::GameObject* tick = _finishIcon.Get()) {
        pop.Append(engine::DOScale(tick->transform(), 1.f, TickSeconds)
                       .SetEase(engine::Ease::OutBack, TickOvershoot));
    }
}

void UIGoalIcon::SetCount(int count) {
    if (engine::Text* text = _goalCount.Get()) text->text = std::to_string(count);
}

UIGoalIcon* UIGoalIcon::FindIcon(const std::vector<engine::Handle<UIGoalIcon>>& icons, const Goal& goal) {
    for (const auto& handle : icons) {
        UIGoalIcon* icon = handle.Get();
        if (!icon || icon->GoalType() != goal.Type) continue;
        // A red and a blue colour-change goal share one kind, so the colour decides between them;
        // other kinds ignore it.
        if (goal.Type == od::GoalType::ColorChange && icon->BlockColor() != goal.BlockColor) continue;
        return icon;
    }
    return nullptr;
}

void UIGoalIcon::ClearIcons(std::vector<engine::Handle<UIGoalIcon>>& icons) {
    for (const auto& handle : icons) {
        if (UIGoalIcon* icon = handle.Get()) icon->scene().Destroy(&icon->gameObject());
    }
    // FillIcons counts entries, dead handles included, so without this it would build too few new
    // icons.
    icons.clear();
}

void UIGoalIcon::FillIcons(std::vector<engine::Handle<UIGoalIcon>>& icons,
                           const engine::PrefabRegistry::Builder& iconTemplate, engine::GameObject* container,
                           size_t count) {
    if (!iconTemplate || !container) {
        engine::Log::WarningOnce("UIGoalIcon.NoTemplate",
                                 "goal icons need a template and a container; none shown");
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    // With one icon in the list and a count of three, two are built; a count below the present
    // size removes nothing.
    while (icons.size() < count) {
        engine::GameObject& object = engine.Instantiate(iconTemplate, container);
        UIGoalIcon* icon = object.GetComponent<UIGoalIcon>();
        if (!icon) {
            engine::Log::WarningOnce("UIGoalIcon.BadTemplate", "the goal icon template lacks a UIGoalIcon");
            // A bare icon still takes its place in the list, so the callers' pairing of goals and
            // icons by index holds.
            icon = &object.AddComponent<UIGoalIcon>();
        }
        icons.emplace_back(icon);
    }
}
