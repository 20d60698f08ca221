#pragma once
// One day of the login gift panel: its picture (which keeps the day's state) and its coin amount.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "screens/UIDailyGiftIcon.h"

class UIDailyGiftItem : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<UIDailyGiftIcon> _dailyGiftIcon;
    engine::Handle<engine::Text> _giftCountText;

    void Init(bool finished, int count);
    void SetHighlight();
    void UnsetHighlight();
    void SetFinished();
    void SetUnfinished();
    void PlayFinishAnimation();
    void PlayHideHighlightAnimation();

    // Where the day's coins leave from (null once the picture is gone).
    engine::Transform* CoinTransform() const;
    UIDailyGiftIcon* Icon() const { return _dailyGiftIcon.Get(); }
};
