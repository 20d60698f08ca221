/*
 * Turns a score gain into a short praise animation. The level-start event switches the score
 * subscription on for the endless mode and off for others. OnScoreUpdated then picks a tier from
 * the configuration, places the label at random and builds a tween sequence, with or without a
 * picture. The label and pictures are reused, so their colour, place and scale are set again
 * before each run.
 */
#include "screens/UIScoreEffect.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/EffectRandomSource.h"
#include "gameplay/GameManager.h"

void UIScoreEffect::Awake() {
    // OnScoreUpdated dereferences the configuration unchecked, so there must be one even when the
    // editor set none.
    if (!_scoreConfig) _scoreConfig = std::make_shared<ScoreConfigSO>();
}

void UIScoreEffect::OnEnable() {
    if (engine::Text* text = _scoreText.Get()) {
        // Remembers the label's colour on enabling, since each praise fades the label itself to
        // transparent.
        _textColor = text->color;
        _textFadeColor = text->color.WithAlpha(0);
    }
    _saveManager = &SaveManager::Instance();
    _gameManager = &GameManager::Instance();
    _gameManager->OnLevelStart.Add(this, &UIScoreEffect::OnLevelStart);
}

void UIScoreEffect::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnLevelStart.Remove(this, &UIScoreEffect::OnLevelStart);
}

void UIScoreEffect::OnLevelStart(int /*levelId*/, ::GameMode mode, bool /*isNew*/) {
    if (mode == ::GameMode::Sudoku) {
        SubscribeScoreEvents();
    } else {
        UnsubscribeScoreEvents();
    }
}

void UIScoreEffect::SubscribeScoreEvents() {
    SaveManager* save = _saveManager.Get();
    // Endless games can start one after another without an unsubscribe between them; the check
    // keeps one gain from playing several praises.
    if (save && !save->OnScoreUpdated.Contains(this, &UIScoreEffect::OnScoreUpdated)) {
        save->OnScoreUpdated.Add(this, &UIScoreEffect::OnScoreUpdated);
    }
}

void UIScoreEffect::UnsubscribeScoreEvents() {
    if (SaveManager* save = _saveManager.Get())
        save->OnScoreUpdated.Remove(this, &UIScoreEffect::OnScoreUpdated);
}

void UIScoreEffect::OnScoreUpdated(int /*score*/, int /*highestScore*/, int gained) {
    const ScoreConfigSO& config = *_scoreConfig;
    engine::Text* text = _scoreText.Get();
    if (gained < config.LowScore() || !text) return;
    text->gameObject().SetActive(true);

    // The lowest tier is the default: it has a label but no picture and no sound.
    const char* label = "+10";
    engine::Image* picture = nullptr;
    SoundId sound = SoundId::None;
    // Tiers are tested from the highest down, because a gain that reaches the top threshold would
    // normally pass the lower ones too.
    if (gained >= config.AmazingScore()) {
        label = "+100";
        picture = _amazingSprite.Get();
        sound = SoundId::GreatCleanup;
    } else if (gained >= config.CoolScore()) {
        label = "+60";
        picture = _coolSprite.Get();
        sound = SoundId::CoolCleanup;
    } else if (gained >= config.WowScore()) {
        label = "+30";
        picture = _wowSprite.Get();
        sound = SoundId::GoodCleanup;
    }
    text->text = label;
    if (sound != SoundId::None) AudioManager::Instance().PlaySound(sound);

    // Anywhere inside the own rectangle, in its local space.
    engine::Rect area;
    if (const engine::RectTransform* rect = rectTransform()) area = rect->GetRect();
    engine::Random& random = EffectRandomSource::Current();
    const float x = random.Range(area.xMin(), area.xMax());
    const float y = random.Range(area.yMin(), area.yMax());
    engine::Transform& labelTransform = text->transform();
    labelTransform.SetLocalPosition({x, y, 0});
    // An earlier praise may have left the label transparent, so its full colour must come back
    // before it rises.
    text->color = _textColor;

    const engine::Handle<engine::Text> shown(text);
    // Holds a handle, as the label may be destroyed before the sequence ends.
    auto switchOff = [shown] {
        if (shown) shown->gameObject().SetActive(false);
    };
    engine::Sequence praise = engine::Tweens::NewSequence();
    if (picture) {
        engine::Transform& p = picture->transform();
        picture->gameObject().SetActive(true);
        p.SetLocalPosition({0, 0, 0});
        // Starts at scale 0 for the pop, and the white below undoes the fade of an earlier praise.
        p.SetLocalScale(0.f);
        picture->color = engine::Color::White();
        // The pop and the label's rise start together, and the label fades from 1 s to 3 s and is
        // then switched off. The picture's fade and rise are inserted at 1.5 s and end at 2.5 s,
        // so they overlap the label's fade without delaying it.
        praise.Append(engine::DOScale(p, 1.f, PicturePopSeconds).SetEase(engine::Ease::OutBack))
            .Join(engine::DOLocalMoveY(labelTransform, y + Rise, RiseSeconds))
            .Append(engine::DOColor(*text, _textFadeColor, TextFadeSeconds))
            .AppendCallback(switchOff)
            .Insert(PictureFadeAt, engine::DOFade(*picture, 0, PictureFadeSeconds))
            .Insert(PictureFadeAt, engine::DOLocalMoveY(p, Rise, PictureFadeSeconds));
        return;
    }
    // Without a picture the label keeps the same timing: 1 s of rising, then 2 s of fading, then
    // off.
    praise.Append(engine::DOLocalMoveY(labelTransform, y + Rise, RiseSeconds))
        .Append(engine::DOColor(*text, _textFadeColor, TextFadeSeconds))
        .OnComplete(switchOff);
}
