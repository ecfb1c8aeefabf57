/*
 * Builds the screen on which visitors change their name, faculty and looks. A wide and a tall card
 * are both built, with the same controls, and both act on one Tab and one preview figure. A
 * control changes nothing itself but calls the Tab or a UICustomisationOption on it. What the Tab
 * has to keep up to date on a card, such as the name, swatches and sliders, is recorded in that
 * card's own Layout.
 */
#include "campus/Hud.h"
#include "campus/screens/LookParts.h"
#include "campus/screens/ScreenParts.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/profile/Faction.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/customisation/UICustomisationOption.h"
#include "screens/customisation/UICustomisationTab.h"
#include "screens/customisation/UICustomiseRotateChar.h"

namespace qs {
namespace {

using Tab = UICustomisationTab;

constexpr float labelWidth = 52;

UICustomisationOption& AddOption(Ui row, Tab& tab, CustomisationOption kind) {
    auto& option = row.Add<UICustomisationOption>();
    option.tab = tab;
    option.option = kind;
    return option;
}

// The list is also the layout, read two by two: row 0 holds Hat and Hair, row 1 Outfit and
// Glasses, row 2 Moustache and Beard. The row count must stay at half the number of entries, as a
// fourth row would ask for entries 6 and 7 of six.
void AddSteppers(Ui controls, Tab& tab) {
    using enum CustomisationOption;
    constexpr std::pair<CustomisationOption, const char*> steppers[] = {
        {Hats, "Hat"},        {Hair, "Hair"},          {Clothing, "Outfit"},
        {Glasses, "Glasses"}, {Mustache, "Moustache"}, {Beard, "Beard"}};
    for (int index = 0; index < 3; ++index) {
        const Ui pair = controls.Row().Gap(theme::gapSmall);
        for (const auto& [kind, label] : std::span(steppers).subspan(2 * std::size_t(index), 2)) {
            const Ui row = pair.Row(label).Width(100).Grow().Gap(0).Background(theme::sunken, theme::round);
            auto& option = AddOption(row, tab, kind);
            const auto previous = row.IconButton("chevron_left", ButtonLook::Quiet, 32);
            row.Text(label, theme::label).Centred().OneLine().Grow();
            const auto next = row.IconButton("chevron_right", ButtonLook::Quiet, 32);
            previous.Named(Format("Previous {}", label)).OnClick(option, &UICustomisationOption::PrevOption);
            next.Named(Format("Next {}", label)).OnClick(option, &UICustomisationOption::NextOption);
        }
    }
}

UICustomisationOption& AddSwatchRow(Ui controls, Tab& tab, const char* label, CustomisationOption kind,
                                    const std::vector<Colour>& colours) {
    // As many columns as colours keeps the swatches on one line. On the wide card the column of
    // 330 leaves at most 278 beside the label: ten swatches take 260, and eleven would take 286.
    const Ui grid = controls.Labelled(label, labelWidth).Grid({26, 26}, int(colours.size())).Gap(0);
    auto& option = AddOption(grid, tab, kind);
    for (int index = 0; const Colour colour : colours) {
        const auto swatch = AddSwatch(grid, colour, Format("{} {}", label, index));
        // The position in the colour table is what SetColour receives, so swatches must keep the
        // table's order. It is captured by value, because index moves on with the loop.
        swatch.OnClick(option, [&option, index] { option.SetColour(index); });
        // This is also the loop's only increment, and it compares the old value, so the first
        // swatch alone gets the highlighter. With no colours the option is left without one.
        if (index++ == 0) option.selectedColourTransform = AddHighlighter(swatch, theme::round);
    }
    return option;
}

// The button's index doubles as the Faction value, for its colour and name here and for SetFaction
// later, so the factions must be numbered from 0 without gaps.
void AddFaculties(Ui controls, Tab& tab) {
    const Ui row = controls.Row("Faculty").Gap(theme::gapSmall);
    for (int index = 0; index < facultyCount; ++index) {
        const Colour colour = ProfileDataExtensions::GetColour(Faction(index));
        const auto button = row.Pressable(Format("Faculty {}", index)).Size(40, 32).Grow().Pad(2).Centred();
        button.Background(colour, 8).OnClick(tab, [&tab, index] { tab.SetFaction(index); });
        button.Text(FactionName(Faction(index)), theme::label.Sized(9).In(theme::TextOn(colour))).Centred();
    }
}

void AddControls(Ui controls, Tab& tab, Tab::Layout& layout) {
    const Ui head = controls.Gap(theme::gapSmall).Row();
    layout.nameInputField = head.Field("Your name", 25).Named("Name").Grow().OnChanged(tab, &Tab::SetName);
    head.IconButton("casino", ButtonLook::Secondary)
        .Named("Randomise")
        .OnClick(tab, &Tab::RandomiseCharacter);
    // The text is built showing, but the screen is still off then, and each opening hides it
    // again. A complaint from the last visit therefore does not linger. Both cards have their own
    // note and both react to the same two events.
    const auto note = controls.Text("A name has at least 3 characters.", theme::caption.In(theme::danger));
    tab.OnInvalidName.Join(tab, [note] { note.object().SetActive(true); });
    tab.OnOpened.Join(tab, [note] { note.Inactive(); });

    AddFaculties(controls, tab);
    // A Wardrobe has to be in the scene by now. Its colours are read once, here, so a colour added
    // to the tables later gets no swatch.
    const Wardrobe& tables = *FindInScene<Wardrobe>();
    layout.skinColourButtons =
        AddSwatchRow(controls, tab, "Skin", CustomisationOption::Skin, tables.skinColours);
    layout.hairColourButtons =
        AddSwatchRow(controls, tab, "Hair", CustomisationOption::Hair, tables.hairColours);
    AddSteppers(controls, tab);

    const Ui shapes = controls.Row().Gap(theme::gap);
    // Takes the Tab method that the slider calls, and returns the slider so that the layout can
    // hold it. Through the layout the Tab can move the slider when the shape changes by other
    // means.
    const auto addShape = [&](const char* label, void (Tab::*set)(float)) {
        const Ui column = shapes.Column().Width(60).Grow().Gap(0);
        column.Text(label, theme::caption).Centred();
        return column.Slider().Named(label).OnChanged(tab, set);
    };
    layout.bodyTypeSkinnySlider = addShape("Slim", &Tab::SetBodyShapeSlim);
    layout.bodyTypeChunkySlider = addShape("Full", &Tab::SetBodyShapeFull);
    layout.bodyTypeCurvySlider = addShape("Curved", &Tab::SetBodyShapeCurved);

    const Ui foot = controls.Row();
    foot.Button("Cancel", "close", ButtonLook::Secondary).Grow().OnClick(tab, &Tab::CustomisationInactive);
    foot.Button("Confirm", "check").Grow().OnClick(tab, &Tab::ConfirmCustomisation);
}

Ui AddStage(Ui parent, const LookPreview& preview) {
    const Ui stage = AddPreviewStage(parent, preview);
    stage.Icon("3d_rotation", 18, theme::muted).Anchor(Align::BottomRight, {8, 8});
    auto& turner = stage.Add<UICustomiseRotateChar>();
    // The model turns and not the camera. Both cards show the same model, so a turn made on one is
    // also seen on the other.
    turner.customiseChar = preview.model;
    turner.mouseInput = {"General", "MousePosition"};
    auto& presses = stage.Add<PressEvents>();
    // Presses mark just the start and the end of a turn. The movement between them comes from the
    // mouse position action, not from these events.
    presses.onDown.Join(turner, [&turner](const PointerEvent&) { turner.BeginCharRotate(); });
    presses.onUp.Join(turner, [&turner](const PointerEvent&) { turner.EndCharRotate(); });
    return stage;
}

}  // namespace

void BuildCustomisationTab() {
    const auto screen = ScreenLayer("Customisation Tab", journalOrder).SwitchedOff();
    screen.Box(theme::scrim).Fill();
    auto& tab = screen.Add<Tab>();
    tab.canvas = screen;
    tab.OnOpened.Join(tab, Sound("event:/UI/Open"));

    // Built before the cards, because both stages show this one preview.
    const LookPreview preview = BuildLookPreview(1);
    tab.customisationCamera = preview.camera;
    tab.customisationMesh = preview.mesh;
    tab.wardrobe = preview.wardrobe;

    const Ui wide = screen.Card("Landscape").Anchor(Align::Centre);
    const Ui halves = wide.Row().Gap(theme::gapLarge).Stretched();
    AddStage(halves, preview).Width(230);
    AddControls(halves.Column().Width(330), tab, tab.landscape);
    // The two cards lie over each other at the centre of the screen. Their roots let the Tab show
    // one and hide the other.
    tab.landscape.root = wide;

    const Ui tall = screen.Card("Portrait").Anchor(Align::Centre).Width(356);
    AddStage(tall, preview).Height(230);
    AddControls(tall.Column(), tab, tab.portrait);
    tab.portrait.root = tall;

    // Belongs to neither card, so it keeps its place at the top whichever of them is shown.
    const Ui details = screen.Pill("Staff details").Anchor(Align::Top, {0, 6}).Inactive();
    tab.staffCustomisationDetails = details;
    tab.staffCustomisationDetailsText = details.Text(theme::caption.In(Colour::white).Sized(10)).Centred();
}

}  // namespace qs
