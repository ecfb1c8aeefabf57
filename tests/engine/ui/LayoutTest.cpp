/*
 * Builds small trees of interface nodes under the fixture's screen and compares where they land
 * with rectangles worked out by hand, in pixels counted from the bottom left. Where a group or a
 * text settles the sizes, a frame or an explicit rebuild has to come before the measuring. Two
 * helpers judge the outcome as a user would see it: one lists layout faults, the other the text in
 * view.
 */
#include "UiTest.h"

namespace qs {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, PlacesByAnchorsAndByScreenPositionAtAnyScale) {
    Screen::Resize({1920, 1080}, false);
    // At twice the fixture's 960x540 a unit is two pixels. The insets run left, right, top,
    // bottom, so the width is 1920 - 200 - 120 = 1600 and the height 1080 - 80 = 1000.
    const Ui panel = screen.Child().Fill({100, 60, 40, 0});
    const Ui corner = panel.Child().Size(50, 20).Anchor(Align::TopRight, {10, 5});
    EXPECT_THAT(panel.rect().ScreenRect(), IsRect(200, 0, 1600, 1000));
    EXPECT_THAT(corner.rect().ScreenRect(), IsRect(1680, 950, 100, 40));

    panel.object().SetLocalScale(Vector3::one * 0.5F);
    // Double screen scale times half panel scale leaves one pixel to a unit. The corner is placed
    // by its top right, hence 300 - 50 and 400 - 20, while local points count from its bottom
    // left.
    corner.rect().SetScreenPosition({300, 400});
    EXPECT_THAT(corner.rect().ScreenRect(), IsRect(250, 380, 50, 20));
    EXPECT_EQ(corner.rect().ScreenToLocal({275, 390}), (Vector2{25, 10}));
}

TEST_F(UiLayout, FitsTheLargestPanelsOnEveryShapeOfScreen) {
    for (const Vector2 size : {Vector2{540, 960}, {1080, 2400}, {1024, 768}, {1280, 720}, {2560, 1440}}) {
        Screen::Resize(size, false);
        // In units, 372 by 720 for portrait and 862.5 by 465 for landscape.
        const Vector2 panel = size.y > size.x ? Vector2{620, 1200} * 0.6F : Vector2{1150, 620} * 0.75F;
        const Vector2 room = screen.rect().Size();
        EXPECT_TRUE(room.x >= panel.x && room.y >= panel.y - 0.01F) << size.x << "x" << size.y;
    }
}

TEST_F(UiLayout, SharesARowAmongTheChildrenThatAreOnShow) {
    const Ui row = screen.Row().Size(330, 50).Pad(5).Gap(10).Anchor(Align::BottomLeft);
    const Ui fixed = row.Child().Size(60, 20);
    row.Child().Size(60, 20).Inactive();
    row.Child().Size(60, 20).SwitchedOff();
    // A filling child lies over the row and takes no share of it, just as the two hidden ones take
    // neither width nor gap. That leaves 330 - 10 of padding - 20 of gaps - 60 fixed = 240, split
    // 1 to 3 into 60 and 180.
    const Ui highlight = row.Child().Fill();
    const Ui one = row.Child().Height(40).Grow();
    const Ui three = row.Child().Height(40).Grow(3);
    fixed.rect().RebuildLayout();

    EXPECT_THAT(fixed.rect().ScreenRect(), IsRect(5, 15, 60, 20));
    EXPECT_THAT(one.rect().ScreenRect(), IsRect(75, 5, 60, 40));
    EXPECT_THAT(three.rect().ScreenRect(), IsRect(145, 5, 180, 40));
    EXPECT_THAT(highlight.rect().ScreenRect(), IsRect(0, 0, 330, 50));
}

TEST_F(UiLayout, FillsAGridAlongItsStartAxis) {
    const auto grid =
        screen.Grid({40, 20}).Gap(10).Width(145).Aligned(Align::TopLeft).Anchor(Align::BottomLeft);
    std::vector<Ui> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(grid.Child());
    peer.Frame();
    // Three columns need 140 of the 145 units, so the fourth cell opens the second row.
    EXPECT_THAT(cells[3].rect().ScreenRect(), IsRect(0, 0, 40, 20));

    grid->constraint = GridLayout::Constraint::FixedRows;
    grid->constraintCount = 2;
    grid->startAxis = Direction::Vertical;
    peer.Frame();
    // Filled downwards in two rows, the fourth cell ends the second column, at x 40 + 10.
    EXPECT_THAT(cells[3].rect().ScreenRect(), IsRect(50, 0, 40, 20));
}

TEST_F(UiLayout, KeepsALongModalOnAPortraitScreenByWrappingAndScrolling) {
    Screen::Resize({540, 960}, false);
    const Ui modal = screen.Modal("Terms");
    const auto scroll = modal.Scroll();
    for (int i = 0; i < 40; ++i)
        scroll.Text(Format("Rule {} is long enough that it has to be wrapped onto a second line.", i));
    modal.Button("Agree");
    peer.Frame();

    EXPECT_THAT(modal.rect().Size().x, testing::FloatEq(405 - 2 * theme::margin));
    EXPECT_EQ(LayoutFaults(peer), "");
    EXPECT_THAT(VisibleText(peer),
                AllOf(HasSubstr("Rule 0 "), HasSubstr("Agree"), Not(HasSubstr("Rule 39"))));

    scroll.Text("The last word");
    // Zero is the bottom. No frame is run here after the new line is added, so the scroll position
    // has to take it into account at once.
    scroll->SetNormalisedPosition(0);
    EXPECT_THAT(VisibleText(peer), AllOf(HasSubstr("The last word"), Not(HasSubstr("Rule 0 "))));
}

TEST_F(UiLayout, ShrinksATextBeforeItCutsIt) {
    const auto text = screen.Text("Visual Communication").OneLine();
    peer.Frame();
    const float natural = text.rect().Size().x;
    EXPECT_FALSE(text.Width(natural * 0.85F)->IsCut());
    EXPECT_TRUE(text.Width(natural * 0.5F)->IsCut());
    EXPECT_EQ(LayoutFaults(peer), "Cut short: Visual Communication\n");
}

}  // namespace
}  // namespace qs
