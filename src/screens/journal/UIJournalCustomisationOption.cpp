/*
 * Draws one cell and passes its clicks on to the journal. Faction pictures are stored first, then
 * the plain one; after that a change of lock state or faction picks among the stored pictures.
 */
#include "screens/journal/UIJournalCustomisationOption.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/journal/UIJournal.h"

namespace qs {

void UIJournalCustomisationOption::AssignFactionImages(const std::vector<TexturePtr>& images) {
    // A list too short for one of these factions makes at() throw.
    const auto of = [&](Faction faction) { return images.at(std::size_t(faction)); };
    materialCT = of(Faction::creativeTech);
    materialFA = of(Faction::filmArts);
    materialVC = of(Faction::visualCommunication);
    materialAA = of(Faction::animationArts);
    materialGEN = of(Faction::general);
}

void UIJournalCustomisationOption::AssignImage(const TexturePtr& image, Faction faction,
                                               bool useFactionColour) {
    itemImage->sprite = materialDEFAULT = image;
    ShowPicture(faction, useFactionColour);
}

// A locked cell shows the plain picture whatever useFactionColour says, so materialDISABLED tints
// that one and not a faction's.
void UIJournalCustomisationOption::SetUnlocked(bool unlocked, Faction faction, bool useFactionColour) {
    object().Get<Button>().interactable = unlocked;
    padlock->SetActive(!unlocked);
    itemImage->tint = unlocked ? Colour::white : materialDISABLED;
    ShowPicture(faction, unlocked && useFactionColour);
}

void UIJournalCustomisationOption::ShowPicture(Faction faction, bool useFactionColour) {
    // Indexed by the number of the Faction, so the order must follow that enum. Numbers 4 and 5
    // both give materialGEN; from 6 up the sprite stays as it was.
    const std::array pictures{materialCT, materialFA, materialVC, materialAA, materialGEN, materialGEN};
    if (!useFactionColour) {
        itemImage->sprite = materialDEFAULT;
    } else if (std::size_t(faction) < pictures.size()) {
        itemImage->sprite = pictures.at(std::size_t(faction));
    }
}

void UIJournalCustomisationOption::SetCaption(std::string text) {
    caption->text = std::move(text);
    caption->object().SetActive(true);
}

void UIJournalCustomisationOption::SelectOption() {
    uiJournal->ChangeOption(index, option, false);
    notificationDot.ShowNotificationDot(false);
}

void UIJournalCustomisationOption::SetColour(int colourIndex, bool skipSet) {
    if (!skipSet) uiJournal->SetColourIndex(colourIndex, option);
}

}  // namespace qs
