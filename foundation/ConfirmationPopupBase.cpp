/*
 * Runs a question popup from filling in its texts to delivering the answer. AwaitConfirmation
 * resets and fills the popup, queues a task and listens to OnConfirmation; a button press reaches
 * that event through Answer, and the listener closes the popup and resolves the queued tasks. A
 * close or destruction without an answer resolves them with false through the same ResolveWaiting.
 */
#include "foundation/ConfirmationPopupBase.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"
#include "foundation/TypeName.h"

namespace {

void Show(engine::Component* component, bool visible) {
    if (component) component->gameObject().SetActive(visible);
}

}  // namespace

void ConfirmationPopupBase::Awake() {
    if (engine::Button* confirm = _confirmButton.Get())
        confirm->onClick.Add(this, &ConfirmationPopupBase::OnConfirmClicked);
    if (engine::Button* cancel = _cancelButton.Get())
        cancel->onClick.Add(this, &ConfirmationPopupBase::OnCancelClicked);
    ResetUI();
}

void ConfirmationPopupBase::OnDestroy() {
    // If an answer was already given, the tasks still waiting get that answer and not a plain
    // false.
    ResolveWaiting(_answer.value_or(false));
}

void ConfirmationPopupBase::SetQuestionText(const std::string& text) {
    if (engine::Text* question = _questionText.Get()) {
        Show(question, true);
        question->text = text;
    }
}

void ConfirmationPopupBase::SetConfirmText(const std::string& text) {
    Show(_confirmButton.Get(), true);
    if (engine::Text* label = _confirmText.Get()) label->text = text;
}

void ConfirmationPopupBase::SetCancelText(const std::string& text) {
    Show(_cancelButton.Get(), true);
    if (engine::Text* label = _cancelText.Get()) label->text = text;
}

void ConfirmationPopupBase::ResetUI() {
    Show(_questionText.Get(), false);
    Show(_confirmButton.Get(), false);
    Show(_cancelButton.Get(), false);
}

void ConfirmationPopupBase::FillTexts(const PopupArgs& args) {
    for (size_t i = 0; i < args.size() && i < 3; ++i) {
        const std::string* text = args.Text(i);
        if (!text) {
            engine::Log::Error("[{}] argument {} is not a text; its part stays hidden",
                               TypeName::Short(typeid(*this)), i);
            // Only this part is skipped: with a bad argument 1, the question and the cancel button
            // still appear.
            continue;
        }
        if (i == 0) SetQuestionText(*text);
        if (i == 1) SetConfirmText(*text);
        if (i == 2) SetCancelText(*text);
    }
}

ConfirmationTask ConfirmationPopupBase::AwaitConfirmation(const PopupArgs& args) {
    ConfirmationTask task;
    if (IsClosing() || IsDestroyed()) {
        // A popup on its way out cannot ask again, so the caller gets a task that is already
        // resolved and its Then runs at once.
        task.Resolve(_answer.value_or(false));
        return task;
    }
    ResetUI();
    SetUI(args);
    _waiting.push_back(task);
    auto token = std::make_shared<engine::EventToken>();
    *token = OnConfirmation.Add(this, [this, token](ManagedUI&, bool confirmed) {
        OnConfirmation.Remove(*token);
        // Must be set before CloseUI, or OnCloseStarted would find no answer and resolve the tasks
        // with false even after a confirm.
        _answer = confirmed;
        CloseUI();
        ResolveWaiting(confirmed);
    });
    return task;
}

void ConfirmationPopupBase::Answer(bool confirmed) {
    if (IsClosing() || IsDestroyed()) return;
    OnConfirmation.Invoke(*this, confirmed);
}

void ConfirmationPopupBase::OnCloseStarted() {
    // Closed without an answer (the manager, a close button, another script): awaiting callers hear "no".
    if (!_answer) ResolveWaiting(false);
}

void ConfirmationPopupBase::ResolveWaiting(bool answer) {
    // Moved out first, so a continuation that leads back here finds an empty list and not the one
    // being walked.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (const ConfirmationTask& task : waiting) task.Resolve(answer);
}
