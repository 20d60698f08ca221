#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceTween.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceTween>& sequence)
    : TweenHandleBase<Sequence>(std::weak_ptr<Tween>(sequence)) {}

std::shared_ptr<SequenceTween> Sequence::Edit() const {
    // Only ever constructed from a SequenceTween, so the downcast is exact.
    return std::static_pointer_cast<SequenceTween>(Live());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (auto s = Edit()) s->Append(tween.Live());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto s = Edit()) s->Join(tween.Live());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (auto s = Edit()) s->Insert(atTime, tween.Live());
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    if (auto s = Edit()) s->Prepend(tween.Live());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = Edit()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = Edit()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Edit()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto s = Edit()) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
