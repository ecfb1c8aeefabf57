/*
 * Arranges the journal for portrait or landscape from a table of measurements. Each public method
 * fills a Preset and hands it to Apply, which sets the container, both grids, the sticker
 * alignment and the parents of the corner buttons. Apply assigns fixed values and adds nothing to
 * what is there, so switching back and forth does not build up changes.
 */
#include "screens/journal/UIJournal_OrientationHandler.h"

#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "foundation/ui/RectHelpers.h"
#include "screens/journal/UIJournal.h"

namespace qs {

// The measurements depend on each other. In portrait two bars of 80 fill barsHeight, and 150 above
// the panels plus twice 530 less the overlap of 10 makes the height of 1200. In landscape two
// cells of 575 make the width of 1150, and 80 plus 540 the height of 620. Change one and the
// others must follow.
struct UIJournal_OrientationHandler::Preset {
    Direction pages;
    Vector2 size;
    float scale;
    float barsHeight;
    Vector2 barCell, barSpacing;
    float panelsTop;  ///< How far below the book's top edge the pages begin.
    Vector2 panelCell, panelSpacing;
    Align stickerAlignment;
    float stickerPadding;
};

namespace {

void SetGrid(RectTransform& rect, Direction direction, Vector2 cell, Vector2 spacing) {
    auto& grid = rect.object().Get<GridLayout>();
    grid.cellSize = cell;
    grid.spacing = spacing;
    // With a count of one, a fixed column stacks the cells and a fixed row sets them side by side.
    grid.constraint = direction == Direction::Vertical ? GridLayout::Constraint::FixedColumns
                                                       : GridLayout::Constraint::FixedRows;
    grid.constraintCount = 1;
    grid.startAxis = direction;
}

void MoveCorner(RectTransform& button, RectTransform& page) {
    // The new parent comes first, so that the preset is applied to the button in the page it now
    // belongs to.
    button.object().SetParent(&page.object(), Keep::Local);
    button.object().Get<UISetRect>().SetPreset(0);
}

}  // namespace

void UIJournal_OrientationHandler::SetPresetOrientationPortrait() {
    Log::Info("Orientation set to PORTRAIT");
    Apply({.pages = Direction::Vertical,
           .size = {620, 1200},
           .scale = 0.6F,
           .barsHeight = 160,
           .barCell = {620, 80},
           .barSpacing = {0, 0},
           .panelsTop = 150,
           .panelCell = {620, 530},
           .panelSpacing = {0, -10},
           .stickerAlignment = Align::Top,
           .stickerPadding = 20});
}

void UIJournal_OrientationHandler::SetPresetOrientationLandscape() {
    Log::Info("Orientation set to LANDSCAPE");
    Apply({.pages = Direction::Horizontal,
           .size = {1150, 620},
           .scale = 0.75F,
           .barsHeight = 80,
           .barCell = {575, 80},
           .barSpacing = {0, -10},
           .panelsTop = 80,
           .panelCell = {575, 540},
           .panelSpacing = {0, 0},
           .stickerAlignment = Align::TopLeft,
           .stickerPadding = 32});
}

void UIJournal_OrientationHandler::Apply(const Preset& preset) {
    Container->sizeDelta = preset.size;
    Container->object().SetLocalScale(Vector3::one * preset.scale);
    TopBars->sizeDelta = {0, preset.barsHeight};
    SetGrid(*TopBars, preset.pages, preset.barCell, preset.barSpacing);
    MainPanels->Stretch({0, 0, preset.panelsTop, 0});
    SetGrid(*MainPanels, preset.pages, preset.panelCell, preset.panelSpacing);

    // Reaches the sticker grids through the journal's instance, which must exist before an
    // orientation is set.
    for (const auto& grid : UIJournal::Instance()->PassportStickerContents) {
        grid->childAlignment = preset.stickerAlignment;
        grid->padding.left = preset.stickerPadding;
    }
    // Stacked pages have both buttons on B. Side by side, the left one belongs to A and the right
    // one to B.
    MoveCorner(*PassportCornerButtonL, preset.pages == Direction::Vertical ? *PassportB : *PassportA);
    MoveCorner(*PassportCornerButtonR, *PassportB);
}

}  // namespace qs
