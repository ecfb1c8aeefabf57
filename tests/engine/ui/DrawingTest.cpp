/*
 * Builds whole interface screens from the game's own widgets, takes screenshots and checks single
 * pixels, counts of pixels and layout faults. Pixels are addressed relative to a widget through
 * At, so the checks hold wherever the layout places it, also after a resize. The builders BuildHud
 * and BuildControls fill the pictures with many kinds of widget, most of which only the layout
 * check and the saved picture cover. The last test counts the lists handed to FlatLayers instead
 * of looking at pixels.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "support/TestWindow.h"

namespace qs {
namespace {

constexpr Colour sky = Colour::Hex(0x8FCBEF);

class UiDrawing : public UiTest {
protected:
    // The widget's place is read at the time of the call, so the picture must have been taken with
    // the layout that holds now.
    static Colour At(const Bitmap& picture, Ui node, Vector2 local) {
        const Vector2 pixel = node.rect().LocalToScreen(local);
        return picture.At(int(pixel.x), int(pixel.y));
    }

    // Counts the pixels whose channel differences add up to less than 0.3. Smoothed edges of
    // letters are thus partly included, and the limits in the tests are set as lower bounds, not
    // exact numbers. The far edges of the box are left out.
    static int CountPixels(const Bitmap& picture, Rect box, Colour colour) {
        int count = 0;
        for (int y = int(box.min.y); y < int(box.max.y); ++y) {
            for (int x = int(box.min.x); x < int(box.max.x); ++x) {
                const Colour off = picture.At(x, y) - colour;
                count += std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.3F;
            }
        }
        return count;
    }

    void BuildHud() const {
        const Ui bar = screen.Row().Anchor(Align::BottomRight, {16, 16});
        for (const char* icon : {"photo_camera", "map", "chat"})
            bar.IconButton(icon, ButtonLook::Floating, 44);
        const Ui pill = screen.Pill().Anchor(Align::TopLeft, {16, 16});
        pill.Icon("star", 18, theme::gold);
        pill.Text("1,250 XP", theme::label.In(Colour::white));
    }

    static void BuildControls(Ui card) {
        card.Labelled("Music").Slider().Grow()->SetValue(0.6F);
        card.Toggle("Show tips")->SetOn(true);
        card.Labelled("Resolution").Dropdown({"1024x576", "1280x720", "1920x1080"}).Grow();
        card.Field("Your name");
        const Ui well = card.Well().AsRow();
        well.Ring(28)->fillAmount = 0.7F;
        well.Bar().Grow()->fillAmount = 0.4F;
        well.Text("Level 3", theme::caption);
        const Ui tiles = card.Grid({56, 56});
        for (const char* icon : {"face", "school", "palette", "movie", "pets", "lock", "cake"}) {
            tiles.Pressable(icon).Centred().Background(theme::sunken, 12).Icon(icon, 28, theme::accentInk);
        }
        card.Button("Locked", "lock")->interactable = false;
    }
};

TEST_F(UiDrawing, DrawsAThemedCardInBothOrientations) {
    OpenTestWindow(peer);
    screen.Box(sky).Fill();
    BuildHud();
    const Ui card = screen.Modal("Welcome");
    card.Header("Welcome to Larkmoor", "school").IconButton("close");
    const auto scroll = card.Scroll();
    // The line mixes bold, italic, a colour and emoji. The coloured word is what the count of
    // danger pixels below looks for.
    const auto words = scroll
                           .Text(
                               "Meet the <b>lecturers</b>, finish <i>quests</i> and fill your passport with "
                               "<color=#C92F45>stickers</color> 🎉 There is a duck, too 🦆")
                           .Rich();
    BuildControls(scroll);
    const Ui buttons = card.Row();
    buttons.Button("Later", ButtonLook::Secondary).Grow();
    const auto start = buttons.Button("Start exploring", "explore").Grow();

    const Bitmap landscape = Screenshot(peer, "ui-landscape");
    EXPECT_EQ(LayoutFaults(peer), "");
    EXPECT_THAT(At(landscape, card, {10, 100}), IsColour(theme::surface));
    // The round corner leaves this pixel to the background, which the modal has darkened: the bare
    // sky has a red of about 0.56.
    EXPECT_LT(At(landscape, card, {1, 1}).r, 0.5F) << "the corner is round";
    // Compares a pixel just above the card with one 60 to its left, where the shadow has faded.
    EXPECT_LT(At(landscape, card, {100, -2}).b, At(landscape, card, {-60, 0}).b - 0.03F)
        << "it casts a shadow";
    EXPECT_GT(CountPixels(landscape, words.rect().ScreenRect(), theme::ink), 400);
    EXPECT_GT(CountPixels(landscape, words.rect().ScreenRect(), theme::danger), 40);
    // Near the left end of the button, clear of its icon and text, so it shows the plain fill.
    EXPECT_THAT(At(landscape, start, {6, 19}), IsColour(theme::accent.Resolve()));

    // The mouse now rests on the button. The pause gives its change of colour time to show.
    Service<RawInput>().Report(MouseMoved{start.rect().ScreenRect().Centre()});
    peer.Pass(0.2s);
    EXPECT_THAT(At(Screenshot(peer), start, {6, 19}), Not(IsColour(theme::accent.Resolve())));

    const Colour yellow = Colour::Hex(0xFFD21F);
    // Accent and window size change while the widgets exist. The same handle must then find the
    // button at its new place and in the new colour.
    theme::SetAccent(yellow);
    Screen::Resize({540, 960}, false);
    peer.Frame();
    TypeInto(peer, "Your name", "Ann Lark");
    TapKey(peer, "leftArrow", {.shift = true, .control = true});
    peer.Pass(0.2s);
    EXPECT_THAT(At(Screenshot(peer, "ui-portrait"), start, {6, 19}), IsColour(yellow));
    EXPECT_EQ(LayoutFaults(peer), "");
}

TEST_F(UiDrawing, DrawsPicturesFillsAndClipping) {
    OpenTestWindow(peer);
    screen.Box(sky).Fill();
    BuildHud();
    const Ui card = screen.Card().Width(360);
    const Ui row = card.Row();
    const auto texture = std::make_shared<Texture>(Bitmap::Filled(8, 4, Colour::white));
    // The texture is twice as wide as high, so it fills only 80 by 40 of the square, from y = 20
    // to 60. At y = 70 the card must show.
    const auto picture = row.Image(texture, {80, 80}).Radius(8);
    picture->tint = theme::success;
    const auto ring = row.Ring(80, theme::danger);
    // Filling begins at the top and runs clockwise. The right side lies at 0.25 and is filled by
    // 0.3, while the left side at 0.75 still shows the track.
    ring->fillAmount = 0.3F;
    const Ui window = row.Child().Size(40, 80).Clip();
    // Twice as wide as the window around it. At x = 35 it is seen, at x = 45 it must be cut off.
    window.Box(theme::gold, {80, 20});
    card.Text("A line that is far too long for the card that it has been put on", theme::heading).OneLine();
    card.Dropdown({"Hello there", "Look at this", "Well done"});
    const Ui choice = card.Column();
    choice.Add<ToggleGroup>();
    choice.Toggle("Day")->SetOn(true);
    choice.Toggle("Night");
    card.Toggle("Full screen");
    card.Button("Reset profile", "delete", ButtonLook::Danger)->highlighted = true;

    const Bitmap shot = Screenshot(peer, "ui-pictures");
    EXPECT_THAT(At(shot, picture, {40, 40}), IsColour(theme::success));
    EXPECT_THAT(At(shot, picture, {40, 70}), IsColour(theme::surface)) << "it keeps its shape";
    EXPECT_THAT(At(shot, ring, {75, 40}), IsColour(theme::danger));
    EXPECT_THAT(At(shot, ring, {5, 40}), IsColour(theme::line));
    EXPECT_THAT(At(shot, window, {35, 40}), IsColour(theme::gold));
    EXPECT_THAT(At(shot, window, {45, 40}), IsColour(theme::surface));

    ClickOn(peer, "Hello there");
    // The open list covers the column below it, so a place measured from that column shows the
    // list's soft accent.
    EXPECT_THAT(At(Screenshot(peer, "ui-dropdown"), choice, {100, 50}),
                IsColour(theme::accentSoft.Resolve()));
}

TEST_F(UiDrawing, HandsTheRendererOnlyWhatCanBeSeen) {
    OpenTestWindow(peer);
    SceneObject& eye = CreateObject("Eye");
    // Marks this as the main camera, from which the name tags are seen.
    eye.tag = Camera::mainTag;
    eye.Add<Camera>();
    // A hidden modal must hand over no screen list at all.
    screen.Modal("Closed").Hidden().Text("Not now");
    for (const float distance : {3.0F, 12.0F, 100.0F}) {
        const auto tag = Ui::World(CreateObject("Name tag"));
        // The heights are -0.2, 0.7 and 9.5, which keeps all three tags close to the line of
        // sight. The one missing from the expected two is therefore not missing for being beside
        // the picture.
        tag.object().SetPosition({0, distance / 10 - 0.5F, distance});
        tag.Pill().Text("Professor Quill 🦆", theme::heading.In(Colour::white));
    }
    Screenshot(peer, "ui-world");
    EXPECT_EQ(Service<FlatLayers>().screen.size(), 0U);
    EXPECT_EQ(Service<FlatLayers>().world.size(), 2U);
}

}  // namespace
}  // namespace qs
