/*
 * Builds a passport sticker record from the arguments, fills in today's local date when the caller
 * gives none, and passes the journal's answer back unchanged.
 */
#include "world/items/AwardSticker.h"

#include "foundation/util/Dates.h"
#include "screens/journal/UIJournal.h"
#include "world/items/PassportStickerContainer.h"

namespace qs {

PassportStickerContainer* AwardSticker(StickerType type, Faction faction, const std::string& description,
                                       std::string date) {
    if (date.empty()) date = ShortDate(DateTime::LocalNow());
    return UIJournal::Instance()->AddPassportSticker(
        Shared<PassportStickerData>::New(type, description, faction, date), false);
}

}  // namespace qs
