#include "sdk/billing/ScriptedPurchaseConfirmer.h"

#include "engine/util/Log.h"

namespace sdk {

void ScriptedPurchaseConfirmer::Confirm(const StoreProduct& product,
                                        std::function<void(bool confirmed)> onAnswer) {
    ++_asked;
    _askedProduct = product.id;
    if (_manual) {
        if (_pending) {
            // Only one payment sheet can be open; the older question is declined rather than left hanging.
            engine::Log::Warning("sdk: a purchase confirmation was asked while another was open");
            Answer(false);
        }
        _pending = std::move(onAnswer);
        return;
    }
    bool answer = _defaultAnswer;
    if (!_scripted.empty()) {
        answer = _scripted.front();
        _scripted.pop_front();
    }
    _answers.Post([answer, onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(answer);
    });
}

void ScriptedPurchaseConfirmer::Answer(bool confirmed) {
    if (!_pending) return;
    auto onAnswer = std::move(_pending);
    _pending = nullptr;
    onAnswer(confirmed);
}

}  // namespace sdk
