#pragma once
// One square of a piece or of the board: its kind and pictures, its cover, what happens when a line asks it
// to clear, and its two timed effects (the colour change and the magnet lightning), both in real time.
//
// The pictures are child objects set by the scene builder; the block shows and hides them, and the effects
// among them (the ice break, the bomb's warning and explosion, the bolts) play themselves once shown and end
// by themselves. Reports to the goal system, the game flow, the board's effect root and the sound player go
// through the small private helpers at the end of Block.cpp.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "gameplay/BlockData.h"
#include "gameplay/Goal.h"
#include "gameplay/LevelEnums.h"
#include "gameplay/Vector2Int.h"

class Block : public engine::Behaviour {
public:
    static constexpr int TimerBombExplodeLife = 9;
    static constexpr int TimerBombWarningLife = 6;
    static constexpr float ColorChangeSeconds = 0.5f;
    static constexpr float MagnetLightningSeconds = 0.5f;

    // Editor values: the block's pictures and effects, all children of the block.
    struct Pictures {
        engine::Handle<engine::GameObject> _noPlaceImg;
        engine::Handle<engine::GameObject> _normalImg, _starImg, _magnetImg, _timerBombImg;
        engine::Handle<engine::GameObject> _colorChangeRandomImg;
        engine::Handle<engine::GameObject> _colorChangeRedImg, _colorChangeBlueImg, _colorChangeGreenImg,
            _colorChangeOrangeImg;
        engine::Handle<engine::Text> _lifeText;
        engine::Handle<engine::GameObject> _dangerSignal, _bombEffect;
        engine::Handle<engine::GameObject> _ice1, _ice2, _iceExplosion;
        engine::Handle<engine::GameObject> _magnetLigteningVertical, _magnetLigteningHorizontal;
    };
    void SetPictures(const Pictures& pictures) { _pictures = pictures; }
    const Pictures& GetPictures() const { return _pictures; }

    Ornath::Data::BlockType BlockType() const { return _blockType; }
    Ornath::Data::CoverType CoverType() const { return _coverType; }
    int CoverLayer() const { return _coverLayer; }
    Ornath::Data::BlockColor BlockColor() const { return _blockColor; }
    int Life() const { return _life; }
    void Life(int life) { _life = life; }
    Vector2Int Offset() const { return _offset; }
    void Offset(Vector2Int offset) { _offset = offset; }
    engine::RectTransform* RectTransform() const { return rectTransform(); }

    // Raised when the block leaves the board by clearing.
    engine::Event<> OnCleanup;

    void SetBlockType(Ornath::Data::BlockType type);
    void SetCoverType(Ornath::Data::CoverType cover, int layers);
    // The colour is taken at once; the picture follows after 0.5 s of real time.
    void SetRandomColor(Ornath::Data::BlockColor color);
    void InitByBlockData(const Ornath::Data::BlockData& data);
    // X and Y are left 0 for the caller.
    Ornath::Data::BlockData GetBlockData() const;
    void SetNormal();
    void SetNoPlace();
    void PlusLife();
    // A line asks the block to clear; true when it leaves its cell.
    bool TryCleanup();
    // The lightning from this magnet to `target`; `onComplete` runs when it ends after 0.5 s of real time.
    void PlayMagnetLighteningEffect(Block& target, bool isVertical, std::function<void()> onComplete = {});
    // Each direction runs on its own: a magnet with partners in its row and its column shows both at once.
    bool IsMagnetLightningPlaying() const {
        return _lightning[0].remaining > 0 || _lightning[1].remaining > 0;
    }
    bool IsColorChanging() const { return _colorChangeRemaining > 0; }

    void Start() override;
    void Update() override;

private:
    void UpdateTimerBomb();
    void SetLifeText(int life);
    engine::GameObject* GetTypeImageTransform(Ornath::Data::BlockType type) const;
    engine::GameObject* ColorPicture(Ornath::Data::BlockColor color) const;
    void FinishColorChange();
    void FinishLightning(bool isVertical);
    static void Show(const engine::Handle<engine::GameObject>& picture, bool visible);
    static void PlayEffect(engine::GameObject& effect);

    // Hooks into parts that are wired in later (see Block.cpp).
    void ReportGoalCollected(const Ornath::Data::Goal& collected, engine::GameObject* source);
    void ReportLeftBoard();
    void ReportTimerBombExploded();
    void PlaceOnEffectRoot(engine::GameObject& effect);
    void PlayIceBreak();
    Ornath::Data::BlockColor ColorInLevel(Ornath::Data::BlockColor color) const;
    static Ornath::Data::GoalType BlockTypeToGoalType(Ornath::Data::BlockType type);

    Pictures _pictures;
    Ornath::Data::BlockType _blockType = Ornath::Data::BlockType::Normal;
    Ornath::Data::CoverType _coverType = Ornath::Data::CoverType::None;
    int _coverLayer = 0;
    Ornath::Data::BlockColor _blockColor = Ornath::Data::BlockColor::None;
    int _life = 0;
    Vector2Int _offset;
    engine::Handle<engine::GameObject> _currentTypeImage, _currentCoverImage, _currentColorImage;

    float _colorChangeRemaining = 0;
    struct Lightning {
        float remaining = 0;
        std::function<void()> done;
    };
    Lightning _lightning[2];  // [0] horizontal, [1] vertical
};
