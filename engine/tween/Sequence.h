#pragma once
// A handle to a sequence, with the building calls (see SequenceTween.h for the timing rules):
//     Sequence s = Tweens::NewSequence();
//     s.Append(DOScale(image.transform(), 1.f, 0.5f))
//         .Join(DOLocalMoveY(text.transform(), y + 100, 1.f))
//         .AppendInterval(0.2f)
//         .AppendCallback([] { ... })
//         .OnComplete([] { ... });
// Building is allowed in the frame the sequence is made, before it first plays; a refused call logs once and
// changes nothing. Tweens added to a sequence must be fresh (made in the same frame and not yet played).
#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

class Sequence : public TweenHandleBase<Sequence> {
public:
    Sequence() = default;
    // Wraps a sequence tween (engine internals; use Tweens::NewSequence()).
    explicit Sequence(const std::shared_ptr<SequenceTween>& sequence);

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the start time of the item added last (tween, interval or callback).
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    // At the very start, pushing everything else later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    std::shared_ptr<SequenceTween> Edit() const;
};

}  // namespace engine
