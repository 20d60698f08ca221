#pragma once
// The random reward interlude. When the reward pacing allows one, it opens the random reward popup, fills
// it from a roll of the reward table and answers true when the popup closes (claimed or given up);
// otherwise it answers false at once. It also answers false at once when the popup cannot be opened (no
// popup manager in the scene, or the popup is not registered with it), so a caller waiting for the answer
// always goes on.
//
// The game event registry holds one for the whole run; the table is loaded on the first roll and kept.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/IGameEvent.h"
#include "screens/RandomRewardTableSO.h"

namespace Tovric::GameEvent::Impls {

class RandomRewardEvent : public IGameEvent {
public:
    static constexpr const char* Name = "RandomRewardEvent";

    std::string GetName() const override { return Name; }
    void Trigger(std::function<void(bool)> done) override;

    // The table, loaded (or built in, when the asset cannot be used) on first use.
    const RandomRewardTableSO& GetTable();
    // Replaces the table (a test's, or a reloaded one); null loads the asset again on next use.
    void SetTable(std::shared_ptr<RandomRewardTableSO> table) { _table = std::move(table); }

private:
    std::shared_ptr<RandomRewardTableSO> _table;
};

}  // namespace Tovric::GameEvent::Impls
