#pragma once
// The base of every popup opened through PopupManager: a fresh copy of a registered template, filled from
// the caller's argument list by SetUI and destroyed when it closes.
//
// Closing is one-way and happens once. From the moment a close starts (CloseUI, or the manager's
// ClosePopup) the popup takes no more input: its canvas group stops being interactable while it keeps
// blocking touches to what lies below during the hide animation, and later close requests are ignored.
// CloseUI raises OnClose before the hide starts, and never a second time, so a second tap during the hide
// can never act twice.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "foundation/PopupArgs.h"

class ManagedUI : public engine::Behaviour {
public:
    // (sender); the event carries no arguments of its own.
    engine::Event<ManagedUI&> OnClose;

    // Called by the manager on every opening with an empty callback; the base does nothing (and does not
    // call onComplete).
    virtual void OnShow(std::function<void()> onComplete);
    // Fills the popup from the arguments; called on every opening, with an empty list too.
    virtual void SetUI(const PopupArgs& args) = 0;
    // Nothing calls it; the base does nothing.
    virtual void OnHide(std::function<void()> onComplete);
    // Raises OnClose, then closes the popup as the manager does. Ignored once a close has started.
    virtual void CloseUI();

    bool IsClosing() const { return _closing; }

protected:
    // A close has just started (by whatever path); the popup still exists until its hide completes.
    virtual void OnCloseStarted() {}

private:
    friend class PopupManager;
    // Marks the close as started and stops input. False when it had already started.
    bool BeginClose();

    bool _closing = false;
};
