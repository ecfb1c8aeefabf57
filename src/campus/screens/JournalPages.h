#pragma once

#include "campus/screens/LookParts.h"

namespace qs {

class UIJournal;

/// The journal's paper.
constexpr Colour paper = Colour::Hex(0xFFFAEE);

// Each fills one sheet of the journal, which is about 360 by 340 units.
void FillIdentityPage(Ui sheet, UIJournal& journal, const LookPreview& preview);
void FillLookPages(Ui sheet, UIJournal& journal);
void FillInventoryPage(Ui sheet, UIJournal& journal);

}  // namespace qs
