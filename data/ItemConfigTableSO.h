#pragma once
// The inventory's items and their starting counts.
#include <memory>
#include <vector>

#include "data/ItemSO.h"

namespace Tovric::InventorySystem {

struct ItemsConfig {
    std::shared_ptr<ItemSO> Item;
    int DefaultCount = 0;
};

class ItemConfigTableSO {
public:
    std::vector<ItemsConfig> ItemsConfigs;
};

}  // namespace Tovric::InventorySystem
