/*
 * Plays the record badge's flight in answer to game events. Each level start picks the mode:
 * endless shows the effect and subscribes it to records and level exits, while any other mode
 * hides it and drops both subscriptions. A record starts a flight, the landing sets _hasPlayed,
 * and a level exit puts badge, cup and flag back to rest.
 */
#include "screens/UINewRecordEffect.h"

#include "engine/tween/Tweens.h"
#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"

void UINewRecordEffect::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UINewRecordEffect::OnEnable() {
    _gameManager = &GameManager::Instance();
    _saveManager = &SaveManager::Instance();
    _gameManager->OnLevelStart.Add(this, &UINewRecordEffect::OnLevelStart);
}

void UINewRecordEffect::OnDisable() {
    if (GameManager* game = _gameManager.Get())
        game->OnLevelStart.Remove(this, &UINewRecordEffect::OnLevelStart);
}

void UINewRecordEffect::OnLevelStart(int /*levelId*/, ::GameMode mode, bool /*isNew*/) {
    const bool endless = mode == ::GameMode::Sudoku;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, endless);
    if (endless) {
        SubscribeScoreEvents();
    } else {
        UnsubscribeScoreEvents();
    }
}

void UINewRecordEffect::SubscribeScoreEvents() {
    SaveManager* save = _saveManager.Get();
    // Endless games can follow one another with no level mode between them to unsubscribe, so both
    // events are checked first; a second copy would run the handler twice per event.
    if (save && !save->OnNewRecordGot.Contains(this, &UINewRecordEffect::PlayNewRecordAnimation)) {
        save->OnNewRecordGot.Add(this, &UINewRecordEffect::PlayNewRecordAnimation);
    }
    GameManager* game = _gameManager.Get();
    if (game && !game->OnLevelExit.Contains(this, &UINewRecordEffect::OnLevelExit)) {
        game->OnLevelExit.Add(this, &UINewRecordEffect::OnLevelExit);
    }
}

void UINewRecordEffect::UnsubscribeScoreEvents() {
    if (SaveManager* save = _saveManager.Get()) {
        save->OnNewRecordGot.Remove(this, &UINewRecordEffect::PlayNewRecordAnimation);
    }
    if (GameManager* game = _gameManager.Get())
        game->OnLevelExit.Remove(this, &UINewRecordEffect::OnLevelExit);
}

void UINewRecordEffect::PlayNewRecordAnimation() {
    if (_hasPlayed) return;
    engine::Image* badge = _newRecordImage.Get();
    engine::GameObject* spawn = _spawnRoot.Get();
    engine::GameObject* target = _targetRoot.Get();
    if (!badge || !spawn || !target) return;

    engine::Transform& t = badge->transform();
    badge->gameObject().SetActive(true);
    // The parent changes before the position is zeroed, because the zero is local and has to mean
    // the spawn point.
    badge->gameObject().SetParent(spawn, true);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale(RestScale);

    // _recordSequence holds only the latest flight, so one still running moves to the list before
    // it is overwritten. Finished ones are dropped first, which keeps the list from growing with
    // every record.
    std::erase_if(_earlierFlights, [](const engine::Sequence& flight) { return !flight.IsActive(); });
    if (_recordSequence.IsActive()) _earlierFlights.push_back(_recordSequence);

    const engine::Handle<UINewRecordEffect> self(this);
    _recordSequence = engine::Tweens::NewSequence();
    // Takes two seconds in all: the scale grows from 0.2 to 1.5 in the first, then the move, the
    // fade and the shrink back to 0.2 share the second.
    _recordSequence.Append(engine::DOScale(t, GrowScale, GrowSeconds).SetEase(engine::Ease::OutBack))
        .Append(engine::DOMove(t, target->transform().Position(), FlySeconds))
        .Join(engine::DOFade(*badge, 0, FlySeconds))
        .Join(engine::DOScale(t, RestScale, FlySeconds))
        .OnComplete([self] {
            // The callback holds a handle instead of a bare pointer, so an effect destroyed during
            // the flight is skipped.
            UINewRecordEffect* effect = self.Get();
            if (!effect) return;
            engine::Image* landed = effect->_newRecordImage.Get();
            engine::GameObject* root = effect->_targetRoot.Get();
            if (landed && root) landed->gameObject().SetParent(root, true);
            if (engine::Image* cup = effect->_rewardCupImage.Get()) cup->gameObject().SetActive(true);
            effect->_hasPlayed = true;
        });
}

void UINewRecordEffect::OnLevelExit(bool /*isWin*/) {
    ResetNewRecordAnimation();
}

void UINewRecordEffect::ResetNewRecordAnimation() {
    _hasPlayed = false;
    // The flights stop before the badge is restored; a running one would go on writing its
    // position, scale and alpha.
    _recordSequence.Kill();
    for (const engine::Sequence& flight : _earlierFlights) flight.Kill();
    _earlierFlights.clear();
    if (engine::Image* badge = _newRecordImage.Get()) {
        engine::Transform& t = badge->transform();
        badge->gameObject().SetParent(&gameObject(), true);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale(RestScale);
        // A landed badge has faded to alpha 0 and would stay invisible in the next game without
        // this.
        badge->color = engine::Color::White();
        badge->gameObject().SetActive(false);
    }
    if (engine::Image* cup = _rewardCupImage.Get()) cup->gameObject().SetActive(false);
}
