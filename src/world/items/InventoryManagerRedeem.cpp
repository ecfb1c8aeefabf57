/*
 * Turns redeem links into passport stickers. RedeemCoupon finds the coupon's row and item, shows
 * the redeem display, and leaves it to a callback to award the sticker and remove the item.
 * RedeemBalloon has GainItem hand over the balloon and then stamp the sticker for the player's
 * faculty. Both callbacks can run later, so each repeats its check before awarding.
 */
#include <algorithm>

#include "foundation/profile/Faction.h"
#include "foundation/profile/UserProfile.h"
#include "npc/quest_ui/UIQuestItemRedeemDisplay.h"
#include "player/avatar/Player.h"
#include "screens/journal/UIJournal.h"
#include "world/LocalPlayer.h"
#include "world/items/AwardSticker.h"
#include "world/items/InventoryManager.h"
#include "world/items/PassportStickerContainer.h"
#include "world/items/PassportStickerData.h"

namespace qs {
namespace {

// The id finds both this row and the item, so the two must be spelled alike, including case.
struct Coupon {
    std::string_view id;
    StickerType sticker;
    Faction faction;
    const char* description;
};

constexpr Coupon coupons[] = {
    {"coffeecoupon", StickerType::FreeCoffee, Faction::animationArts, "Coffee redeemed at Cafeteria"},
    {"3dprintcoupon", StickerType::Free3DPrint, Faction::creativeTech, "3D Print redeemed at Maker Space"},
    {"popcorncoupon", StickerType::FreePopCorn, Faction::filmArts, "Popcorn redeemed at AV Auditorium"},
};

// Names no faction: RedeemBalloon picks the row by int(faction), so its place in the array
// decides.
struct Attendance {
    StickerType sticker;
    const char* logLine;
};

/// In the order of the faculties.
constexpr Attendance attendances[facultyCount] = {
    {StickerType::Balloon_Attend_CT, "Balloon called and Creative Tech is the Faction"},
    {StickerType::Balloon_Attend_FA, "Balloon called and Film Arts is the Faction"},
    {StickerType::Balloon_Attend_VC, "Balloon called and Visual Communication is the Faction"},
    {StickerType::Balloon_Attend_AA, "Balloon called and Animation Arts is the Faction"},
};

// Looks at the faction alone, not at the type of sticker, and skips null entries.
bool HasStickerOf(Faction faction) {
    const auto& stickers =
        Player::localUserProfile->data->passportStickerProgression->passportStickerProgression;
    return std::ranges::any_of(
        stickers, [&](const auto& sticker) { return sticker && sticker->stickerFaction == faction; });
}

}  // namespace

void InventoryManager::RedeemCoupon(const std::string& id) {
    const Coupon* coupon = std::ranges::find(coupons, id, &Coupon::id);
    ItemContainer* container = GetItemByID(id);
    if (coupon == std::end(coupons) || !container || !container->item.isGained) return;

    if (id == "coffeecoupon") Log::Info("====| Giving player {} passport |====", id);
    // The table row and the container both outlive this call, so plain pointers can be captured.
    const auto redeem = [this, coupon, container] {
        if (!container->item.isGained) return;  // The same link was opened twice.
        UIJournal::Instance()->PopupPassportUI(
            AwardSticker(coupon->sticker, coupon->faction, coupon->description));
        PutAway(*container);  // The card has a button to equip it.
        // Clears isGained, which is what stops a second run at the check above.
        RemoveItem(*container);
    };
    UIQuestItemRedeemDisplay::Instance()->SetQuestItemRedeemData(*container, 0, coupon->faction,
                                                                 {*this, redeem});
}

void InventoryManager::RedeemBalloon() {
    Log::Info("Balloon redeem called");
    const Faction faction = LocalFaction();
    if (HasStickerOf(faction)) {
        Log::Info("Player already has a passport sticker for current faction: {0}", EnumName(faction));
        return;
    }
    // Keeps the index into attendances in range, because a faction beyond the faculties has no row
    // there.
    if (int(faction) >= facultyCount) return;
    if (faction == Faction::animationArts) Log::Info("Attempting to gain item");
    ItemContainer* balloon = GetItemByID("balloon");
    if (!balloon) return;

    const auto stamp = [faction] {
        if (HasStickerOf(faction)) return;  // The same link was opened twice.
        const Attendance& attendance = attendances[int(faction)];
        PassportStickerContainer* page = AwardSticker(attendance.sticker, faction, "Attended Open Day");
        Log::Info("{}", attendance.logLine);
        UIJournal::Instance()->PopupPassportUI(page);
    };
    // Runs stamp at once when the balloon is already owned; for a newly gained Single item it
    // waits for the pop-up.
    GainItem(*balloon, {*this, stamp});
}

}  // namespace qs
