/*
 * Fills the sheets of the journal with controls: who the player is, how the avatar looks and what
 * is in the bag. The three Fill functions compose small Add helpers, which build Ui parts and
 * store them in the fields of the UIJournal they are given. From then on control runs both ways:
 * clicks and sliders call methods of the journal, and its events, such as OnFactionShown or
 * OnInvalidName, update texts and pictures here. The listeners outlive these functions, so they
 * capture components by reference and Ui handles by value.
 */
#include "campus/screens/JournalPages.h"

#include "campus/figure/Dressers.h"
#include "campus/screens/ScreenParts.h"
#include "engine/core/Log.h"
#include "player/wardrobe/WardrobeCatalogue.h"
#include "screens/journal/UIJournal.h"
#include "screens/journal/UIJournalCustomisationOption.h"
#include "screens/widgets/SmallWidgets.h"
#include "screens/widgets/UIPolygonBadge.h"

namespace qs {
namespace {

constexpr Insets pageMargins{16, 14};
constexpr Colour well = Colour::Hex(0xF6EEDC);
constexpr Colour staffAccent = Colour::Hex(0x2F9E8F);  ///< Their own colour is nearly black.
constexpr float cellRadius = 12;

// Who the player is

void AddLevel(Ui column, UIJournal& journal) {
    const Ui card = column.Well("Level").Background(well, 14).Gap(theme::gapSmall);
    card.Text("LEVEL", overline);
    journal.playerLevel = card.Text("0", theme::display).OneLine();
    journal.XPBar_Image = card.Bar(theme::accent, 8);
    const Ui total = card.Row().Gap(theme::gapSmall);
    total.Icon("star", 15, Colour::Hex(0xE0A100));
    journal.XPBar_Text = total.Text("0", theme::label.Sized(12)).OneLine();
    total.Text("XP", theme::caption);
}

void AddFaculty(Ui column, UIJournal& journal) {
    const auto button = column.Pressable("Faculty").Background(well, 14).Pad({8, 10}).Gap(2).Centred().Grow();
    button.OnClick(journal, &UIJournal::ChangeFactionFromUi);
    journal.playerFactionIcon = button.Child("Badge").Size(58, 58).Add<UIPolygonBadge>();
    Text& name = *button.Text(theme::heading.Sized(14));
    const Ui hint = button.Row().Gap(2);
    hint.Icon("sync", 13, theme::muted);
    hint.Text("Change faculty", theme::caption.Sized(10));

    journal.factionColourCT = ProfileDataExtensions::colourCT;
    journal.factionColourFA = ProfileDataExtensions::colourFA;
    journal.factionColourVC = ProfileDataExtensions::colourVC;
    journal.factionColourAA = ProfileDataExtensions::colourAA;
    journal.factionColourGEN = ProfileDataExtensions::colourGuest;
    // Runs whenever the journal shows a faction, so the accent colour of the whole theme follows
    // the one shown. Numbers below facultyCount are faculties with a colour of their own, and the
    // rest take staffAccent.
    journal.OnFactionShown.Join(name, [&name](Faction faction) {
        name.text = FactionName(faction);
        theme::SetAccent(int(faction) < facultyCount ? ProfileDataExtensions::GetColour(faction)
                                                     : staffAccent);
    });
}

void AddNameRow(Ui page, UIJournal& journal) {
    const Ui row = page.Row();
    // The limit of 25 is repeated in the message below, so change both together.
    const auto field = row.Field("Your name", 25).Named("Name").Grow();
    journal.nameInputField = field.OnSubmit(journal, &UIJournal::CheckUsername);
    row.Button("Save", "check").OnClick(journal, &UIJournal::ConfirmCustomisation);

    const auto note = page.Text(theme::caption.In(theme::danger)).Inactive();
    // An empty text hides the note. The handle is copied into the listeners, which run long after
    // this function has returned.
    const auto show = [note](const std::string& text) {
        note->text = text;
        note.object().SetActive(!text.empty());
    };
    journal.OnInvalidName.Join(*note, [show] { show("A name has 3 to 25 characters."); });
    journal.OnInvalidNameError.Join(*note, show);
    journal.OnValidName.Join(*note, [show] { show(""); });
    // Without this, a complaint from the last visit would still be there when the journal opens
    // again.
    journal.OnOpened.Join(*note, [show] { show(""); });
}

void BuildCopiedNote(SceneObject& root) {
    const Ui note = Ui(root).AsRow().Fill().Centred().Background(theme::success, theme::radius);
    note.Text("Copied", theme::label.In(Colour::white));
    AddFade(note, "FadeIn");
    note.Add<UIFadeOutAndDestroy>().timeOut = 0.8F;
}

/// Where the avatar stands and what it wears, in the form that the NPC sheet takes.
void AddStaffDetails(Ui stage, UIJournal& journal) {
    // The panel is its own button: a click copies the text that it shows and lays a Copied note
    // over it. It starts inactive and is left to the journal to show.
    const auto panel = stage.Pressable("Staff details").Dock(Align::Top, 6).Pad(6);
    panel.Background(theme::glass, theme::radius).Inactive();
    Text& text = *panel.Text(theme::caption.In(Colour::white).Sized(9)).Centred();
    auto& clipboard = panel.Add<UICopyToClipboard>();
    panel.OnClick(clipboard, [&clipboard, &text] {
        clipboard.CopyToClipboard(text);
        Instantiate(BuildCopiedNote, &clipboard.object());
    });
    journal.staffCustomisationDetails = panel;
    journal.staffCustomisationDetailsText = text;
}

// The look

/// The highlighter waits beside the grid, since the grid's children are counted.
Ui AddGrid(Ui page, Vector2 cell, int columns, Ref<SceneObject>& highlighter, Ref<Image>& wash) {
    const auto marker = AddHighlighter(page, cellRadius);
    marker.Ensure<Canvas>().SetEnabled(false);
    highlighter = marker;
    wash = marker;
    return page.Grid(cell, columns).Gap(5).Pad({0, 3});
}

Ui AddSwatches(Ui page, UIJournal& journal, CustomisationOption option, const std::vector<Colour>& colours,
               float size, Ref<SceneObject>& highlighter) {
    highlighter = AddHighlighter(page, theme::round).SwitchedOff();
    const Ui grid = page.Grid({size, size}).Gap(0);
    // The position in the catalogue's list is the colour's number: swatch 3 hands 3 to SetColour.
    // Reordering the list therefore changes which colour a number means.
    for (int index = 0; index < int(colours.size()); ++index) {
        const char* kind = option == CustomisationOption::Skin ? "Skin" : "Hair colour";
        const auto swatch = AddSwatch(grid, colours[std::size_t(index)], Format("{} {}", kind, index));
        auto& cell = swatch.Add<UIJournalCustomisationOption>();
        cell.uiJournal = journal;
        cell.option = option;
        cell.index = index;
        swatch.OnClick(cell, [&cell] { cell.SetColour(cell.index); });
    }
    return grid;
}

Ui AddSubPage(Ui pages, const std::string& title) {
    const Ui page = pages.Layer(title + " page").AsColumn().Pad(pageMargins).Gap(theme::gapSmall);
    page.Text(title, theme::heading);
    // Gives the scrolling part and not the page, so the title stays in place while what the caller
    // adds scrolls beneath it.
    return page.Scroll().Grow().Gap(theme::gapSmall);
}

/// A slider with a picture over each of its three stops, in the colours of the faculty shown. `step` is how
/// far apart their outfits are, and `focus` the height in each picture, from 0 to 1, that is enlarged.
Ui AddOutfitSlider(Ui page, UIJournal& journal, const std::string& title, int step, float focus) {
    page.Text(title, overline);
    const Ui pictures = page.Row().Gap(theme::gapLarge);
    const auto slider = page.Row().Pad({40, 0}).Slider(0, 2).Named(title).Grow();
    slider->wholeNumbers = true;
    for (int stop = 0; stop < 3; ++stop) {
        const auto cell = pictures.Pressable(Format("{} {}", title, stop)).Background(well, cellRadius);
        auto& item = cell.Height(84).Clip().Grow().Add<UiJournalSelectionGridItem>();
        // The picture is 170 high in a cell of 84, which clips the rest. The pivot puts the height
        // at `focus` in the middle of the cell: with 0.22 that is 37 units from the picture's
        // bottom, so about the lower half is seen.
        item.itemImage = cell.Image({}, {170, 170}).Anchor(Align::Centre).Pivot({0.5F, focus});
        // Each is drawn only when first shown.
        std::vector<TexturePtr> byFaction;
        // Counts to factionCount and not to facultyCount, since a player outside the faculties
        // sees these too. The list is indexed by the faction's number, and at() throws for one
        // beyond it.
        for (int faction = 0; faction < factionCount; ++faction)
            byFaction.push_back(OutfitPicture(stop * step, Faction(faction)));
        item.AssignImage(byFaction.front());
        journal.OnFactionShown.Join(item, [&item, byFaction](Faction faction) {
            item.AssignImage(byFaction.at(std::size_t(faction)));
        });
        // A picture moves the slider and doesn't call the journal itself, so the slider remains
        // the one holder of the choice.
        cell.OnClick(*slider, [slider, stop] { slider->SetValue(float(stop)); });
    }
    return slider;
}

}  // namespace

// The avatar's stage takes the width that the side column of 128 leaves, and the name row lies
// below both.
void FillIdentityPage(Ui sheet, UIJournal& journal, const LookPreview& preview) {
    const Ui page = sheet.Column().Fill().Pad(pageMargins).Gap(theme::gap);
    const Ui top = page.Row().Stretched().Grow();
    AddStaffDetails(AddPreviewStage(top, preview).Grow(), journal);
    const Ui side = top.Column().Width(128);
    AddLevel(side, journal);
    AddFaculty(side, journal);
    AddNameRow(page, journal);
}

void FillLookPages(Ui sheet, UIJournal& journal) {
    const auto& catalogue = Service<WardrobeCatalogue>();
    // The six sub-pages are added in the order of the tabs in AddSubPageTabs, which pass on no
    // more than their index: tab 3, Beard, belongs to the fourth page here, with moustaches and
    // beards. Keep both orders the same.
    const Ui pages = sheet.Child("Pages").Fill();
    journal.CustomisationSelectionGrids = pages;
    // Five cells of 62 with four gaps of 5 make 330 units, and four of 79 with three gaps make
    // 331, so both kinds of grid are almost equally wide on the sheet.
    constexpr Vector2 cell{62, 63};

    journal.SelectionGridContent_Hats = AddGrid(AddSubPage(pages, "Hats"), cell, 5,
                                                journal.SelectedItemHighlighter_Hat, journal.HLHats_Image);
    journal.SelectionGridContent_Glasses =
        AddGrid(AddSubPage(pages, "Glasses"), cell, 5, journal.SelectedItemHighlighter_Glasses,
                journal.HLGlasses_Image);

    const Ui hair = AddSubPage(pages, "Hair");
    journal.SelectionGridContent_Hair =
        AddGrid(hair, {79, 68}, 4, journal.SelectedItemHighlighter_Hair, journal.HLHair_Image);
    hair.Text("COLOUR", overline);
    journal.HairColorSelection_Content =
        AddSwatches(hair, journal, CustomisationOption::Hair, catalogue.hairColours, 32,
                    journal.SelectedItemHighlighter_HairColor);

    const Ui beard = AddSubPage(pages, "Moustache");
    journal.SelectionGridContent_Mustache =
        AddGrid(beard, {62, 55}, 5, journal.SelectedItemHighlighter_Mustache, journal.HLMustache_Image);
    beard.Text("Beard", theme::heading);
    journal.SelectionGridContent_Beard =
        AddGrid(beard, {62, 55}, 5, journal.SelectedItemHighlighter_Beard, journal.HLBeard_Image);

    const Ui outfit = AddSubPage(pages, "Outfit");
    // The step picks the outfits that are pictured: 0, 1 and 2 for the tops, and 0, 3 and 6 for
    // the trousers.
    journal.shirtsSlider = AddOutfitSlider(outfit, journal, "TOP", 1, 0.45F);
    journal.pantsSlider = AddOutfitSlider(outfit, journal, "TROUSERS", 3, 0.22F);
    journal.shirtsSlider->onChanged.Join(journal, &UIJournal::UpdateShirt);
    journal.pantsSlider->onChanged.Join(journal, &UIJournal::UpdatePants);

    const Ui body = AddSubPage(pages, "Skin and build").Gap(theme::gap);
    journal.SkinColorSelection_Content =
        AddSwatches(body, journal, CustomisationOption::Skin, catalogue.skinColours, 62,
                    journal.SelectedItemHighlighter_SkinColor);
    const Ui shapes = body.Well().Background(well, 14);
    // Each slider hands its value straight to the setter named beside it, so a fourth shape needs
    // a line here and a method that takes a float.
    const auto addShape = [&](const char* name, void (UIJournal::*setShape)(float)) {
        return shapes.Labelled(name, 60).Slider().Grow().OnChanged(journal, setShape);
    };
    journal.bodyCurveSlider = addShape("Curved", &UIJournal::SetBodyShapeCurved);
    journal.bodyFullSlider = addShape("Full", &UIJournal::SetBodyShapeFull);
    journal.bodySlimSlider = addShape("Slim", &UIJournal::SetBodyShapeSlim);
}

void FillInventoryPage(Ui sheet, UIJournal& journal) {
    const Ui page = sheet.Column().Fill().Pad(pageMargins).Gap(theme::gapSmall);
    page.Text("In your bag", theme::heading);
    const Ui grid = page.Scroll().Grow().Grid({79, 88}, 4).Gap(5).Pad({0, 3}).Aligned(Align::TopLeft);
    const auto highlighter = AddHighlighter(grid, cellRadius).Inactive();
    journal.JournalInventory_Content = grid;
    journal.SelectedItemHighlighter_Inventory = highlighter;
    journal.JournalInventoryHL_Image = highlighter;

    const Ui empty = page.Column("Empty").Anchor(Align::Centre).Width(230).Centred();
    const auto bag = empty.Box(theme::accent, {84, 84}, theme::round);
    bag->tint = Colour::white.WithAlpha(0.18F);
    bag.Icon("work_outline", 44, theme::accentInk);
    journal.HLBag_Image = bag;
    empty.Text("Nothing here yet", theme::heading);
    empty.Text("Shake trees, look into corners and finish quests to fill your bag.", theme::caption);
    // The note is visible from the start and first follows the bag when OnInventoryChanged is
    // raised. It is anchored to the page's centre, over the empty grid.
    journal.OnInventoryChanged.Join(
        journal, [&journal, empty] { empty.object().SetActive(journal.inventoryItems.empty()); });
}

}  // namespace qs
