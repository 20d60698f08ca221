/*
 * Builds the card from the outside in: the panel with its canvas group and picture, the label
 * stretched over it, and last the NotificationUI_BasicText, which needs pointers to both the group
 * and the text.
 */
#include "app/scene/NotificationCardBuilder.h"

#include "app/scene/UiBuild.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/NotificationUI_BasicText.h"

namespace ornath::app {

engine::GameObject& NotificationCardBuilder::Build(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& card =
        UiBuild::Centred(scene, "NotificationUI", parent, {0, kOffsetY}, {kWidth, kHeight});
    engine::CanvasGroup& group = card.AddComponentWith<engine::CanvasGroup>([](engine::CanvasGroup& g) {
        // With both flags off the card takes no touches, so a message does not block the buttons
        // it happens to cover.
        g.blocksRaycasts = false;
        g.interactable = false;
    });
    UiBuild::Picture(card, "rounded_square", {0.08f, 0.09f, 0.16f, 0.9f});
    engine::GameObject& label = UiBuild::Stretched(scene, "Message", card);
    engine::Text& text = UiBuild::Label(label, "", 44, engine::Color::White());
    card.AddComponentWith<NotificationUI_BasicText>([&](NotificationUI_BasicText& ui) {
        ui._canvasGroup = &group;
        ui._messageText = &text;
    });
    return card;
}

}  // namespace ornath::app
