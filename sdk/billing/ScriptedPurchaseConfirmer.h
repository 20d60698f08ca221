#pragma once
// A confirmer without a dialog. Automatic by default (answers yes, or the scripted answers in order, in the
// next frame); in manual mode the question stays open until Answer is called.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "sdk/billing/IPurchaseConfirmer.h"
#include "sdk/common/AnswerQueue.h"

namespace sdk {

class ScriptedPurchaseConfirmer final : public IPurchaseConfirmer {
public:
    void SetDefaultAnswer(bool confirmed) { _defaultAnswer = confirmed; }
    void PushAnswer(bool confirmed) { _scripted.push_back(confirmed); }
    void SetManual(bool manual) { _manual = manual; }

    // Manual mode: the open question, if any, and its answer.
    bool IsAsking() const { return static_cast<bool>(_pending); }
    const std::string& AskedProductId() const { return _askedProduct; }
    void Answer(bool confirmed);
    int TimesAsked() const { return _asked; }

    void Confirm(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;

private:
    bool _defaultAnswer = true;
    bool _manual = false;
    std::deque<bool> _scripted;
    std::function<void(bool)> _pending;
    std::string _askedProduct;
    int _asked = 0;
    AnswerQueue _answers;
};

}  // namespace sdk
