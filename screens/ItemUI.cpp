/*
 * Fills a reward view part by part, amount first, so the number shows even without an icon or an
 * item.
 */
#include "screens/ItemUI.h"

#include <string>

#include "foundation/UIExtensions.h"

void ItemUI::SetItemStack(const std::shared_ptr<Tovric::InventorySystem::ItemSO>& item, int amount) {
    if (engine::Text* count = _itemCountText.Get()) count->text = std::to_string(amount);
    engine::Image* icon = _itemIconImage.Get();
    if (!icon) return;
    // Switched both ways, so a reused view neither keeps an old picture nor stays blank.
    icon->SetEnabled(item != nullptr);
    if (!item) return;
    engine::GameObject* container = _itemIconContainer.Get();
    if (container && container->rectTransform()) {
        UIExtensions::FitSpriteInto(*icon, item->Sprite(), *container->rectTransform());
    } else {
        icon->sprite = item->Sprite();
    }
}
