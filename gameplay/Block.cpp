/*
 * Keeps one square's kind, cover, colour and bomb count, and mirrors them in which child pictures
 * are active. The setters for kind and cover hide the picture they last showed, remembered in a
 * handle, before they show the next; InitByBlockData loads a stored cell through them. TryCleanup
 * turns a clear request into reports to the goal system. Update counts down the colour change and
 * the two lightnings, and a Finish method ends each of them.
 */
#include "gameplay/Block.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/SoundId.h"
#include "gameplay/BlockBurstEffect.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/TimerBombDangerSignal.h"

using Ornath::Data::BlockData;
using Ornath::Data::Goal;
using Ornath::Data::GoalType;
namespace od = Ornath::Data;

// A handle that gives no object is skipped, so a block may lack any of these pictures.
void Block::Show(const engine::Handle<engine::GameObject>& picture, bool visible) {
    if (engine::GameObject* go = picture.Get()) go->SetActive(visible);
}

void Block::PlayEffect(engine::GameObject& effect) {
    // A burst plays from its first frame and switches itself off when it is over.
    if (auto* burst = effect.GetComponent<BlockBurstEffect>()) {
        // Switching the object on would not be enough: a burst at rest has a negative time, and
        // its Update does nothing until Play() sets the time to 0.
        burst->Play();
    } else {
        effect.SetActive(true);
    }
}

void Block::SetBlockType(od::BlockType type) {
    Show(_currentTypeImage, false);
    engine::Handle<engine::GameObject> next;
    switch (type) {
        case od::BlockType::Normal:
            next = _pictures._normalImg;
            break;
        case od::BlockType::Star:
            next = _pictures._starImg;
            break;
        case od::BlockType::Magnet:
            next = _pictures._magnetImg;
            break;
        case od::BlockType::ColorChange:
            next = _pictures._colorChangeRandomImg;
            Show(_currentColorImage, false);
            // Blue is only the first picture under the random one; FinishColorChange replaces it
            // with the picture of _blockColor, which is not touched here.
            _currentColorImage = _pictures._colorChangeBlueImg;
            Show(_currentColorImage, true);
            break;
        case od::BlockType::TimerBomb:
            next = _pictures._timerBombImg;
            break;
        default:
            break;
    }
    Show(next, true);
    _currentTypeImage = next;
    _blockType = type;
}

void Block::SetCoverType(od::CoverType cover, int layers) {
    Show(_currentCoverImage, false);
    engine::Handle<engine::GameObject> next;
    // Two layers of ice show _ice2 and one shows _ice1. Any other pair shows no cover picture, yet
    // the cover and its layers are still stored.
    if (cover == od::CoverType::Ice && layers == 2) next = _pictures._ice2;
    if (cover == od::CoverType::Ice && layers == 1) next = _pictures._ice1;
    Show(next, true);
    _currentCoverImage = next;
    _coverType = cover;
    _coverLayer = layers;
}

void Block::SetRandomColor(od::BlockColor color) {
    _blockColor = color;
    Show(_pictures._colorChangeRandomImg, true);
    // A second call during a change starts the wait again with the new colour.
    _colorChangeRemaining = ColorChangeSeconds;
}

void Block::FinishColorChange() {
    _colorChangeRemaining = 0;
    Show(_pictures._colorChangeRandomImg, false);
    Show(_currentColorImage, false);
    // A colour without a picture, such as None, gives null: the handle is emptied and no colour
    // picture is shown.
    engine::GameObject* picture = ColorPicture(_blockColor);
    _currentColorImage = picture;
    if (picture) picture->SetActive(true);
}

engine::GameObject* Block::ColorPicture(od::BlockColor color) const {
    switch (color) {
        case od::BlockColor::Red:
            return _pictures._colorChangeRedImg.Get();
        case od::BlockColor::Blue:
            return _pictures._colorChangeBlueImg.Get();
        case od::BlockColor::Green:
            return _pictures._colorChangeGreenImg.Get();
        case od::BlockColor::Orange:
            return _pictures._colorChangeOrangeImg.Get();
        default:
            return nullptr;
    }
}

void Block::InitByBlockData(const BlockData& data) {
    SetBlockType(data.Type);
    SetCoverType(data.CoverType, data.CoverLayers);
    // This has to follow SetBlockType, which puts up the random picture and the first colour
    // picture that the colour change later takes down.
    if (data.Type == od::BlockType::ColorChange && data.RandomColor != od::BlockColor::None) {
        SetRandomColor(ColorInLevel(data.RandomColor));
    }
    // Only stored here; the number on the bomb and its warning follow when Start or PlusLife calls
    // UpdateTimerBomb.
    _life = data.Life;
}

BlockData Block::GetBlockData() const {
    BlockData data;
    data.Type = _blockType;
    data.RandomColor = _blockColor;
    data.CoverType = _coverType;
    data.CoverLayers = _coverLayer;
    data.Life = _life;
    return data;
}

void Block::SetNormal() {
    Show(_pictures._noPlaceImg, false);
}
void Block::SetNoPlace() {
    Show(_pictures._noPlaceImg, true);
}

void Block::PlusLife() {
    ++_life;
    UpdateTimerBomb();
}

// The life counts up while the text counts down, as 9 minus the life. Life 0 shows 9, life 6 shows
// 3 and brings up the warning, life 8 shows 1, and life 9 shows 0, explodes and ends the game.
void Block::UpdateTimerBomb() {
    if (_life < TimerBombExplodeLife) {
        if (_life == TimerBombWarningLife) {
            if (engine::GameObject* danger = _pictures._dangerSignal.Get()) {
                // The signal is given its bomb before it is switched on, so it does not become
                // active without one.
                if (auto* signal = danger->GetComponent<TimerBombDangerSignal>()) signal->SetBomb(*this);
                danger->SetActive(true);
                PlaceOnEffectRoot(*danger);
            }
        }
        SetLifeText(_life);
        return;
    }
    SetLifeText(_life);
    Show(_pictures._dangerSignal, false);
    if (engine::GameObject* effect = _pictures._bombEffect.Get()) {
        PlayEffect(*effect);
        PlaceOnEffectRoot(*effect);
    }
    ReportTimerBombExploded();
    gameObject().SetActive(false);
}

void Block::SetLifeText(int life) {
    if (engine::Text* text = _pictures._lifeText.Get())
        text->text = std::to_string(TimerBombExplodeLife - life);
}

// A request removes at most one thing, so a block under two layers of ice needs three: the first
// leaves one layer, the second removes the cover, and the third clears the block and returns true.
bool Block::TryCleanup() {
    if (_coverType == od::CoverType::Ice) {
        Goal record;
        record.Type = GoalType::Ice;
        record.Total = 1;
        record.CurrentCount = 1;
        record.BlockColor = _blockColor;
        const int left = _coverLayer - 1;
        if (engine::GameObject* burst = _pictures._iceExplosion.Get()) PlayEffect(*burst);
        PlayIceBreak();
        if (left <= 0) {
            // Ice is collected once, with its last layer; the layer before it only changes the
            // picture. No source picture is passed for it.
            ReportGoalCollected(record, nullptr);
            ReportLeftBoard();  // still seen with its ice, which is what the board count holds
            SetCoverType(od::CoverType::None, 0);
        } else {
            SetCoverType(od::CoverType::Ice, left);
        }
        return false;
    }
    // Any cover other than ice holds the block in place, and the request changes nothing.
    if (_coverType != od::CoverType::None) return false;

    Goal record;
    record.Type = BlockTypeToGoalType(_blockType);
    record.Total = -1;
    record.CurrentCount = -1;
    record.BlockColor = _blockColor;
    ReportLeftBoard();
    ReportGoalCollected(record, GetTypeImageTransform(_blockType));
    // Listeners run last, when the goal system has already been told that the block left and what
    // was collected.
    OnCleanup.Invoke();
    return true;
}

engine::GameObject* Block::GetTypeImageTransform(od::BlockType type) const {
    switch (type) {
        case od::BlockType::Normal:
            return _pictures._normalImg.Get();
        case od::BlockType::Star:
            return _pictures._starImg.Get();
        case od::BlockType::Magnet:
            return _pictures._magnetImg.Get();
        case od::BlockType::ColorChange:
            // The picture of the colour the block has taken, even while the random picture is
            // still showing; null when the colour is None.
            return ColorPicture(_blockColor);
        case od::BlockType::TimerBomb:
            return _pictures._timerBombImg.Get();
        default:
            return nullptr;
    }
}

void Block::PlayMagnetLighteningEffect(Block& target, bool isVertical, std::function<void()> onComplete) {
    engine::GameObject* lightning =
        (isVertical ? _pictures._magnetLigteningVertical : _pictures._magnetLigteningHorizontal).Get();
    Lightning& slot = _lightning[isVertical ? 1 : 0];
    // A lightning of the same direction still under way ends first, so its caller is never left waiting.
    if (slot.remaining > 0) FinishLightning(isVertical);
    slot.done = std::move(onComplete);
    slot.remaining = MagnetLightningSeconds;
    // The timer and the callback are already set, so without a picture `onComplete` still runs
    // after the usual wait.
    if (!lightning) return;
    const engine::Vector3 middle = (transform().Position() + target.transform().Position()) * 0.5f;
    // Distances are measured in layout units rather than world units, to match CellSize in the
    // division below. A block without a rect gives its local position instead.
    const auto anchored = [](const Block& b) {
        const engine::RectTransform* rect = b.rectTransform();
        return rect ? rect->AnchoredPosition() : b.transform().LocalPosition().xy();
    };
    const engine::Vector2 delta = anchored(target) - anchored(*this);
    const float d = isVertical ? delta.y : delta.x;
    // The bolt fills only the gap between the two blocks, 240 of scale for each cell in it. Blocks
    // three cells apart give (3 - 1) * 240 = 480, and neighbours give 0. The absolute value makes
    // the target's side irrelevant.
    const float length = (std::fabs(d / static_cast<float>(BoardGrid::CellSize)) - 1.f) * 240.f;
    lightning->SetActive(true);
    lightning->transform().SetPosition(middle);
    lightning->transform().SetLocalScale(isVertical ? engine::Vector3{150, length, 1}
                                                    : engine::Vector3{length, 150, 1});
}

void Block::FinishLightning(bool isVertical) {
    Lightning& slot = _lightning[isVertical ? 1 : 0];
    slot.remaining = 0;
    engine::GameObject* lightning =
        (isVertical ? _pictures._magnetLigteningVertical : _pictures._magnetLigteningHorizontal).Get();
    if (lightning) {
        // Back to the place and scale that BlockEffectBuilder::Lightning gave the bolt, so that
        // nothing of the last stretch remains.
        lightning->transform().SetLocalPosition({0, 0, 0});
        lightning->transform().SetLocalScale(isVertical ? engine::Vector3{150, 240, 1}
                                                        : engine::Vector3{240, 150, 1});
        lightning->SetActive(false);
    }
    // The callback leaves the slot before it runs. It may therefore start a new lightning in the
    // same direction without having that one's callback wiped, and it cannot run twice.
    if (auto done = std::move(slot.done)) {
        // A moved-from std::function may still hold something, so the slot is emptied by hand.
        slot.done = nullptr;
        done();
    }
}

void Block::Start() {
    UpdateTimerBomb();
}

void Block::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    // A timer at 0 or below is idle, so each effect finishes once, in the frame that takes its
    // timer to 0 or past it.
    if (_colorChangeRemaining > 0) {
        _colorChangeRemaining -= dt;
        if (_colorChangeRemaining <= 0) FinishColorChange();
    }
    for (const bool vertical : {false, true}) {
        Lightning& slot = _lightning[vertical ? 1 : 0];
        if (slot.remaining <= 0) continue;
        slot.remaining -= dt;
        if (slot.remaining <= 0) FinishLightning(vertical);
    }
}

GoalType Block::BlockTypeToGoalType(od::BlockType type) {
    switch (type) {
        case od::BlockType::Star:
            return GoalType::Star;
        case od::BlockType::Magnet:
            return GoalType::Magnet;
        case od::BlockType::ColorChange:
            return GoalType::ColorChange;
        case od::BlockType::TimerBomb:
            return GoalType::TimerBomb;
        // Normal blocks have no goal type of their own and come out as Null, like any type not
        // listed.
        default:
            return GoalType::Null;
    }
}

// ---- Reports to the goals, the game flow, the board and the sound player ------------------------------

void Block::ReportGoalCollected(const Goal& collected, engine::GameObject* source) {
    GoalSystem::Instance().CollectGoal(collected, source);
}

// The goal system gets the block itself, not a copy of its data, so call this before changing the
// type or cover it should see.
void Block::ReportLeftBoard() {
    GoalSystem::Instance().RemoveChessBoardGoalType(this);
}

void Block::ReportTimerBombExploded() {
    GameManager::Instance().GameOver(false, GameOverType::TimerBomb);
}

// The effect then dies with the block's clear.
void Block::PlaceOnEffectRoot(engine::GameObject& effect) {
    ChessBoard::Instance().PlaceOnEffectRoot(*this, effect);
}

void Block::PlayIceBreak() {
    AudioManager::Instance().PlaySound(SoundId::IceBreak);
}

// A stored colour that the running level does not list becomes the next level colour.
od::BlockColor Block::ColorInLevel(od::BlockColor color) const {
    const GoalSystem& goals = GoalSystem::Instance();
    const auto& colors = goals.GetLevelColors();
    if (std::find(colors.begin(), colors.end(), color) != colors.end()) return color;
    return goals.GetNextColor(color);
}
