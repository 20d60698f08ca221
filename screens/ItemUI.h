#pragma once
// The view of one reward stack: the plain amount and the item's picture fitted into its frame.
#include <memory>

#include "data/ItemSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemUI : public engine::Behaviour {
public:
    // Editor values. The icon image is a child of the icon container.
    engine::Handle<engine::Text> _itemCountText;
    engine::Handle<engine::Image> _itemIconImage;
    engine::Handle<engine::GameObject> _itemIconContainer;

    // A stack without an item shows its amount and no picture.
    void SetItemStack(const std::shared_ptr<Tovric::InventorySystem::ItemSO>& item, int amount);
};
