/*
 * Passes a row's steps and swatch choices on to the tab, together with the row's option.
 */
#include "screens/customisation/UICustomisationOption.h"

#include "player/wardrobe/Wardrobe.h"
#include "screens/customisation/UICustomisationTab.h"

namespace qs {

void UICustomisationOption::NextOption() { tab->ChangeOption(true, option); }
void UICustomisationOption::PrevOption() { tab->ChangeOption(false, option); }

void UICustomisationOption::SetColour(int index, bool skipSet) {
    selectedColourTransform->SetParent(EntryOf(object().Children(), index), Keep::Local);
    selectedColourTransform->SetSiblingIndex(0);
    // The tab answers a colour by refreshing its swatch rows, which call back here with skipSet,
    // and that ends the round.
    if (!skipSet) tab->SetColourIndex(index, option);
}

}  // namespace qs
