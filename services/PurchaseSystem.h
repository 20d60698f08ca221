#pragma once
// Keeps the ad-removal flag of the player record in step with the store, in one direction: whenever the
// store reports its owned products and "remove_ads" is owned, the flag is set and the banner and the medium
// rectangle are taken off the screen ("removeads"). It never clears the flag (the service facade follows the
// store both ways, "tools_pack_03" included). It also tells the store's price buttons, through
// OnInitCompleted, when prices can be read: after every store report and at each game start once the store
// is ready.
#include <string>

#include "engine/events/Event.h"
#include "foundation/Singleton.h"

class PurchaseSystem : public Singleton<PurchaseSystem> {
public:
    engine::Event<> OnInitCompleted;
    // Offered to the remove-ads panel; nothing raises it, the panel checks the record itself.
    engine::Event<> OnRemoveAd;

    std::string GetPrice(const std::string& productId);

    void OnStoreInitResult(bool ok);
    void HandleGameStart();

    void OnEnable() override;
    void OnDisable() override;
};
