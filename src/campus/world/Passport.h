#pragma once

#include "engine/ui/Ui.h"
#include "foundation/profile/Faction.h"
#include "world/items/PassportStickerData.h"

namespace qs {

class PassportStickerContainer;
class PassportStickerInfoPopup;

/// Makes `square`, which the caller sizes, into a block of the passport with its seven slots.
PassportStickerContainer& BuildStickerContainer(Ui square);

/// The passport's one bubble. Add it last to the journal's screen, so that it lies over the pages.
PassportStickerInfoPopup& BuildStickerInfoPopup(Ui screen);

/// The size that each kind's picture is drawn for.
enum class StickerSize { Whole, Half, Quarter };
StickerSize SizeOfSticker(StickerType type);

/// A quarter-size picture is white where the passport tints it. Only Event and FactionQuestComplete differ
/// by faction.
TexturePtr StickerPicture(StickerType type, Faction faction);

}  // namespace qs
