#pragma once
// What both confirmation popups share: a question, a confirm button and a cancel button, each shown only
// when the caller supplies its text (arguments 0, 1 and 2), and the answer as the OnConfirmation event or
// as an awaited ConfirmationTask. The variants differ in who closes the popup after an answer.
//
// An awaited popup resolves exactly once: with the button's answer, or with false when the popup closes
// or is destroyed some other way first. Buttons do nothing once the popup's close has started.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ConfirmationTask.h"
#include "foundation/ManagedUI.h"
#include "foundation/PopupArgs.h"

class ConfirmationPopupBase : public ManagedUI {
public:
    engine::Handle<engine::Text> _questionText;
    engine::Handle<engine::Text> _confirmText;
    engine::Handle<engine::Text> _cancelText;
    engine::Handle<engine::Button> _confirmButton;
    engine::Handle<engine::Button> _cancelButton;

    // (sender, confirmed): true from the confirm button, false from the cancel button.
    engine::Event<ManagedUI&, bool> OnConfirmation;

    void SetQuestionText(const std::string& text);
    void SetConfirmText(const std::string& text);
    void SetCancelText(const std::string& text);
    // Hides the question and both buttons.
    virtual void ResetUI();

    // Resets, fills from the arguments and waits for an answer; the answer closes the popup.
    ConfirmationTask AwaitConfirmation(const PopupArgs& args);
    template <class... A>
    requires(!PopupArgs::IsArgsList<A...>) ConfirmationTask AwaitConfirmation(A&&... args) {
        return AwaitConfirmation(PopupArgs::Make(std::forward<A>(args)...));
    }

    void Awake() override;
    void OnDestroy() override;

    void OnConfirmClicked() { Answer(true); }
    void OnCancelClicked() { Answer(false); }

protected:
    // Raises OnConfirmation; the variants add what follows.
    virtual void Answer(bool confirmed);
    // Shows the question and the buttons whose texts the arguments hold.
    void FillTexts(const PopupArgs& args);
    void OnCloseStarted() override;

private:
    void ResolveWaiting(bool answer);

    std::vector<ConfirmationTask> _waiting;
    // The answer being delivered, so the close it causes is not taken for a close without one.
    std::optional<bool> _answer;
};
