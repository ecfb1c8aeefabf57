/*
 * Shows the login streak after the server messages are done, at most once until the account
 * changes. ShowLoginStreak works out the day count and chains the fades; a full streak ends the
 * chain in EarnReward, which picks a wardrobe piece the player lacks, unlocks it and displays it.
 */
#include "screens/menus/UILoginStreak.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/account/AccountManager.h"
#include "foundation/services/UIServerMessages.h"
#include "foundation/ui/UITween.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/LocalProfile.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {

void UILoginStreak::OnEnable() {
    Listen(UIServerMessages::OnServerMessagesComplete, &UILoginStreak::ShowLoginStreak);
    Listen(AccountManager::OnAccountChanged, [this] { shown = false; });
}

void UILoginStreak::ShowLoginStreak() {
    // The profile is tested first, so a call without one does not use up the single showing.
    if (!Player::localUserProfile || std::exchange(shown, true)) return;
    const bool achieved = AccountManager::lastLoginStreakResult == LoginStreakResult::StreakAchieved;
    const int days = achieved ? maxLoginStreakDays : LocalProfile()->loginStreakData->loginStreak;
    if (days <= 0) return;
    // Three days out of five fill 0.6 of the bar; without the casts the integer division would
    // give 0.
    progressFill->fillAmount = float(days) / float(maxLoginStreakDays);
    progressFadeCanvasGroup->alpha = 0;

    // The steps are built last to first, because each lambda captures the one that follows it.
    const Callback<> finish = achieved ? Callback<>{*this, &UILoginStreak::EarnReward} : Callback<>{};
    const auto fadeAway = [this, finish] { UITween::FadeOutActiveCanvas(canvasGroup, 0.5F, 3, finish); };
    const auto showProgress = [this, fadeAway] {
        UITween::FadeInActiveCanvas(progressFadeCanvasGroup, 0.5F, 0.5F, {*this, fadeAway});
    };
    UITween::FadeInActiveCanvas(canvasGroup, 0.5F, 3, {*this, showProgress});
}

void UILoginStreak::EarnReward() {
    // Without a connection nothing could be stored, so the streak is shown again after the next one.
    if (!Player::localUserProfile) {
        shown = false;
        return;
    }

    Log::Info("Earned Reward");
    WardrobeItem* item = CheckForUnlockable();
    if (!item) return Log::Info("All unlockables unlocked, well done.");

    Log::Info("Found unlockable item");
    Wardrobe::localPlayerWardrobe->UnlockItem(*item);
    UIItemModalDisplayReward::Instance()->SetWardrobeItem(*item, {});
}

WardrobeItem* UILoginStreak::CheckForUnlockable() {
    Log::Info("Checking for unlockable");
    const auto& owned = LocalProfile()->wardrobeUnlocks->itemIDs;
    // Works on a copy, since erasing the owned pieces from the member would shrink the configured
    // list.
    std::vector<WardrobeItem*> candidates = unlockableWardrobeItems;
    std::erase_if(candidates, [&](const WardrobeItem* item) {
        return std::find(owned.begin(), owned.end(), item->itemID) != owned.end();
    });
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

}  // namespace qs
