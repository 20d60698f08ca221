/*
 * Trigger asks the reward pacing, opens the popup, rolls the table and fills the popup, in that
 * order. The answer then waits in the popup's OnClose; a step that fails before that answers false
 * and ends the call.
 */
#include "screens/RandomRewardEvent.h"

#include "engine/core/Handle.h"
#include "engine/util/Log.h"
#include "foundation/PopupManager.h"
#include "screens/RandomRewardPopupUI.h"
#include "services/RewardPointsManager.h"

namespace Tovric::GameEvent::Impls {

const RandomRewardTableSO& RandomRewardEvent::GetTable() {
    if (!_table) _table = RandomRewardTableSO::LoadOrDefault();
    return *_table;
}

void RandomRewardEvent::Trigger(std::function<void(bool)> done) {
    if (!RewardPointsManager::Instance().RollRewardChance()) {
        if (done) done(false);
        return;
    }
    PopupManager* popups = PopupManager::Singleton();
    RandomRewardPopupUI* popup = popups ? popups->OpenPopup<RandomRewardPopupUI>() : nullptr;
    if (!popup) {
        // Once: the board asks after many placements.
        engine::Log::WarningOnce(
            "RandomRewardEvent.NoPopup",
            "RandomRewardEvent: the popup RandomRewardPopupUI cannot be opened (no popup "
            "manager, or the popup is not registered with it); the reward is skipped");
        if (done) done(false);
        return;
    }
    // Rolling runs code outside this class, so the raw pointer is used again only if the popup is
    // still there.
    const engine::Handle<RandomRewardPopupUI> alive(popup);
    RandomRewardPopupUI::Stacks stacks = GetTable().Roll();
    if (!alive) {
        if (done) done(false);
        return;
    }
    popup->SetItemStacks(std::move(stacks));
    // Drops earlier listeners, so that this request's answer is the one given on closing.
    popup->OnClose.Clear();
    popup->OnClose.Add(popup, [done = std::move(done)](ManagedUI&) {
        if (done) done(true);
    });
}

}  // namespace Tovric::GameEvent::Impls
