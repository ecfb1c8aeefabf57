/*
 * Builds the journal as an open book on a screen of its own and wires it to UIJournal.
 * BuildJournal adds the journal component first, since the helpers after it store their parts in
 * its fields and join its events. The pages are sheets laid over one another on two sides of the
 * spine, each with a Canvas by which it can be shown or hidden. The margins of tabs and sheets are
 * set by listeners of onLandscape and onPortrait, so one of those events has to be raised before
 * the book has its proper shape.
 */
#include "campus/Hud.h"
#include "campus/screens/JournalPages.h"
#include "campus/screens/ScreenParts.h"
#include "campus/world/Passport.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/ui/RectHelpers.h"
#include "player/actions/UICharacterActions.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/journal/UIJournal.h"
#include "screens/journal/UIJournal_OrientationHandler.h"
#include "screens/widgets/UIOpenURLConfirmation.h"

namespace qs {
namespace {

constexpr Colour cover = Colour::Hex(0x2C3470);
constexpr Colour tabColour = Colour::Hex(0xE3D6BA);
constexpr Colour pageEdge = Colour::Hex(0xD9CAA8);
constexpr Colour tabInk = Colour::Hex(0x554E48);
constexpr int spreadCount = 6;
constexpr const char* pageTurn = "event:/UI/PageTurn";

/// Which side of the spine a page lies on. In portrait the first is the upper one.
enum class Side { First, Second };

/// The book is scaled down to fit the screen. This fills its parent with a space that is scaled up again, so
/// that the theme's sizes can be used in it.
Ui AddMagnified(Ui parent) {
    // With 1.5 the anchors span 1 / 1.5, or two thirds, of the parent, and the scale brings that
    // back to its full size. A parent 540 wide thus gives 360 units inside. The pivot at the lower
    // left keeps that corner in place as the space grows.
    constexpr float zoom = 1.5F;
    const Ui space = parent.Child("Magnified").Pivot({0, 0}).Fill();
    space.rect().anchorMax = Vector2{1, 1} / zoom;
    space.object().SetLocalScale(Vector3::one * zoom);
    return space;
}

/// Darkens towards that edge, where the paper curves into the binding.
TexturePtr GutterShade(Align spine) {
    constexpr int pixels = 32;
    const Vector2 towards = Fraction(spine) * 2 - Vector2{1, 1};
    Bitmap shade = Bitmap::Filled(pixels, pixels, Colour::clear);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const Vector2 fromCentre = Vector2{float(x), float(y)} / (pixels - 1) - Vector2{0.5F, 0.5F};
            // Goes from 0 at the far edge to 1 at the spine. The cube keeps the shade close to the
            // spine: halfway, 0.3 * 0.125 leaves an alpha of 0.04, against 0.3 at the edge. The
            // pixels are white so that the brown of the gutter's box tints them.
            const float depth = Dot(fromCentre, towards) + 0.5F;
            shade.Set(x, y, Colour::white.WithAlpha(0.3F * depth * depth * depth));
        }
    }
    return std::make_shared<Texture>(std::move(shade));
}

/// Adds a panel with a sheet of paper on it, and gives the sheet.
Ui AddSheet(Ui panels, UIJournal& journal, std::string name, Side side, Ref<Canvas>& canvas) {
    const Ui panel = panels.Child(std::move(name));
    // The panel's Canvas goes to the caller and the sheet inside is returned, so the journal can
    // hide a page together with its edge while callers fill the paper alone.
    canvas = panel;
    const Ui space = AddMagnified(panel);
    const Ui under = space.Box(pageEdge, {}, 12);
    const Ui sheet = space.Box(paper, {}, 10).Named("Sheet");
    const auto gutter = sheet.Box(Colour::Hex(0x6B5526)).Named("Gutter").PassPointer();

    const auto arrange = [=](bool portrait) {
        const bool first = side == Side::First;
        // Insets are left, right, top and bottom. In landscape the first page has 16 outside and 0
        // at the spine, so that the two pages meet.
        const Insets margins = portrait ? Insets{14, 14, first ? 6.0F : 4, first ? 4.0F : 14}
                                        : Insets{first ? 16.0F : 0, first ? 0.0F : 16, 0, 16};
        sheet.Fill(margins);
        // The darker page is 4 units larger outside and below, so it shows as a rim, and 5 lower
        // at the top, where it stays hidden. A margin of 0 at the spine stays 0, so no rim shows
        // in the fold: the first page gets 12, 0, 5 and 12 in landscape.
        under.Fill({std::max(margins.left - 4, 0.0F), std::max(margins.right - 4, 0.0F), margins.top + 5,
                    margins.bottom - 4});
        const Align spine = portrait ? (first ? Align::Bottom : Align::Top)
                            : first  ? Align::Right
                                     : Align::Left;
        gutter.Size(22, 22).Dock(spine)->sprite = GutterShade(spine);
    };
    journal.onLandscape.Join(journal, [arrange] { arrange(false); });
    journal.onPortrait.Join(journal, [arrange] { arrange(true); });
    return sheet;
}

// The tabs along the top

/// A row of index tabs, whose feet the pages cover.
Ui AddTabRow(Ui bars, UIJournal& journal, Side side) {
    const Ui row = AddMagnified(bars.Child("Bar")).Row().Stretched().Gap(3);
    const auto place = [row](Insets margins) { row.Fill(margins); };
    const bool first = side == Side::First;
    // A bottom margin of -6 lets the tabs reach 6 units below their bar, under the pages. In
    // portrait the first row is the upper of two and ends 1 unit inside its own bar instead.
    journal.onLandscape.Join(journal, [=] { place({first ? 26.0F : 10, first ? 10.0F : 16, 12, -6}); });
    journal.onPortrait.Join(journal, [=] { place(first ? Insets{22, 22, 14, 1} : Insets{22, 14, 5, -6}); });
    return row;
}

/// The open tab is of the page's own paper, with a stripe in the faction's colour.
Ui AddTabHighlighter(Ui row, Ref<Image>& stripe) {
    const Ui tab = row.Box(paper, {}, 9).Named("Highlighter").Fill();
    stripe = tab.Box(theme::accent, {0, 3}, theme::round).Dock(Align::Top, 9);
    stripe->rect().anchoredPosition.y = -2;
    return tab.SwitchedOff();
}

void AddCategoryTabs(Ui bars, UIJournal& journal) {
    const Ui row = AddTabRow(bars, journal, Side::First);
    const auto addTab = [&](const char* label, const char* icon, JournalCategory category) {
        const Ui holder = row.Row(Format("{} tab", label)).Stretched().Grow();
        const auto tab = holder.Pressable(label).AsRow().Centred().Gap(5).Pad({4, 4, 2, 4}).Grow();
        tab.Background(tabColour, 9).Icon(icon, 18, tabInk);
        tab.Text(label, theme::heading.Sized(15)).OneLine();
        tab.OnClick(journal, [&journal, category] { journal.ChangeJournalCategoryFromButton(category); });
        tab.OnClick(journal, Sound(pageTurn));
        journal.journalCategoryNotificationDots.at(std::size_t(category)) = AddNotificationDot(tab);
        return holder;
    };
    journal.SwagCategoryButtonParent = addTab("Swag", "checkroom", JournalCategory::Swag);
    journal.StuffCategoryButtonParent = addTab("Stuff", "work_outline", JournalCategory::Stuff);
    // The Passport tab opens the category that is called Credits; the label and the enum differ.
    journal.PassportCategoryButtonParent = addTab("Passport", "stars", JournalCategory::Credits);
    journal.JournalCategorySelectionHighlighter = AddTabHighlighter(row, journal.JournalCategoryHL_Image);
}

void AddSubPageTabs(Ui bars, UIJournal& journal) {
    struct Tab {
        const char* label;
        const char* icon;
    };
    // The size comes from UIJournal::subPages, so the two lists must be changed together. Too many
    // tabs here fail to compile, while too few leave the last ones with null labels and icons.
    constexpr std::array<Tab, UIJournal::subPages.size()> tabs{{{"Hats", "school"},
                                                                {"Glasses", "visibility"},
                                                                {"Hair", "content_cut"},
                                                                {"Beard", "face"},
                                                                {"Outfit", "checkroom"},
                                                                {"Body", "accessibility"}}};

    const Ui bar = AddTabRow(bars, journal, Side::Second);
    // The tabs have a row of their own inside the bar, so the highlighter and the close button
    // aren't among its children.
    const Ui row = bar.Row("Pages").Stretched().Gap(3).Grow();
    for (int index = 0; const Tab& entry : tabs) {
        const auto tab = row.Pressable(entry.label).Background(tabColour, 9).Centred().Gap(0).Grow();
        tab.Pad({1, 1, 6, 7}).Icon(entry.icon, 19).Named("Face");
        tab.Text(entry.label, theme::label.Sized(10)).OneLine();
        tab.OnClick(journal, [&journal, index] { journal.ChangeCustomisationCategoryFromButton(index); });
        tab.OnClick(journal, Sound(pageTurn));
        // The index is raised here, after the click handler above has copied it, so Hats gets 0 in
        // both places. Raised any earlier, each tab would pass on the number after its own.
        journal.customisationNotificationGroupsList.push_back(
            {UIJournal::subPages.at(std::size_t(index++)), {}, AddNotificationDot(tab)});
    }
    journal.CustomisationCategorySelection = row;
    journal.CustomisationCategorySelectionHighlighter =
        AddTabHighlighter(bar, journal.CustomisationCategoryHL_Image);
    journal.customisationCategorySelectedColor = theme::ink;
    journal.customisationCategoryDeselectedColor = Colour::Hex(0x857A66);

    const auto close = bar.Column().Pad({5, 0, 2, 0}).IconButton("close", ButtonLook::Floating, 32);
    close.Named("Close").OnClick(journal, &UIJournal::CustomisationInactive);
    close.OnClick(journal, Sound("event:/UI/Close"));
}

// The passport

Ui AddStickerPages(Ui sheet, UIJournal& journal) {
    constexpr float blockSize = 142;
    const Ui pages = sheet.Child("Pages").Fill();
    // Each page holds a square of four blocks: two of 142 and a gap of 6 make 290 units. The pages
    // start switched off and share one spot.
    for (int spread = 0; spread < spreadCount; ++spread) {
        const auto page =
            pages.Grid({blockSize, blockSize}, 2).Fill().Gap(6).Pad({0, 20, 38, 0}).SwitchedOff();
        journal.PassportStickerContents.emplace_back(*page);
        for (int block = 0; block < 4; ++block)
            BuildStickerContainer(page.Box(Colour::Hex(0xF8F0DE), {}, 14).Outline(Colour::Hex(0xEADFC6)));
    }
    return pages;
}

Ui AddCornerButton(Ui sheet, UIJournal& journal, Align corner, const char* name, void (UIJournal::*turn)()) {
    constexpr float size = 30;
    const bool left = corner == Align::BottomLeft;
    const auto button = sheet.IconButton(left ? "chevron_left" : "chevron_right", ButtonLook::Primary, size);
    button.Named(name).Anchor(corner).OnClick(journal, turn).OnClick(journal, Sound(pageTurn));
    // The corner's fraction serves as both anchors and as pivot, so the button is placed from that
    // corner: (0, 0) with an offset of 4 and 6 at the lower left, (1, 0) with -4 and 6 at the
    // lower right.
    const Vector2 place = Fraction(corner);
    button.Add<UISetRect>().rectPresets = {{{left ? 4.0F : -4, 6, 0}, {size, size}, place, place, place}};
    return button;
}

std::vector<UIJournal::StickerTypeSprite> StickerRows() {
    using Size = UIJournal::PassportStickerType;
    constexpr std::array sizes{Size::Quest_2x2, Size::Quest_2x1, Size::XP_1x1};  // By StickerSize.
    std::vector<UIJournal::StickerTypeSprite> rows;
    // Relies on Stickers being the last kind, as a kind after it would get no row. Event and
    // FactionQuestComplete have a picture for each faction; the others get a single row that
    // carries faction 0.
    for (int kind = 0; kind <= int(StickerType::Stickers); ++kind) {
        const auto type = StickerType(kind);
        const bool byFaction = type == StickerType::Event || type == StickerType::FactionQuestComplete;
        for (int faction = 0; faction < (byFaction ? factionCount : 1); ++faction) {
            rows.push_back({type, sizes.at(std::size_t(SizeOfSticker(type))), Faction(faction),
                            StickerPicture(type, Faction(faction))});
        }
    }
    return rows;
}

void AddPassport(Ui panels, UIJournal& journal, UIJournal_OrientationHandler& frame) {
    const Ui first = AddSheet(panels, journal, "Passport A", Side::First, journal.PassportACanvas);
    const Ui second = AddSheet(panels, journal, "Passport B", Side::Second, journal.PassportBCanvas);
    first.Text("Larkmoor passport", theme::heading).Anchor(Align::TopLeft, {32, 9});
    Text& number = *second.Text(theme::caption).Anchor(Align::TopRight, {44, 14});
    // Spread 0 reads Pages 1 and 2 of 12, and spread 5 reads Pages 11 and 12 of 12.
    journal.OnSpreadShown.Join(number, [&number](int spread) {
        number.text = Format("Pages {} and {} of {}", 2 * spread + 1, 2 * spread + 2, 2 * spreadCount);
    });

    // The order matters, since both calls append to PassportStickerContents: A's pages take 0 to 5
    // and B's 6 to 11. Spread 2 is thus made of pages 2 and 8.
    journal.passportStickerPagesParentA = AddStickerPages(first, journal);
    journal.passportStickerPagesParentB = AddStickerPages(second, journal);
    journal.stickerTypeSprites = StickerRows();
    journal.OnStickerPopped.Join(journal, Sound("event:/UI/Sticker"));

    const Ui back =
        AddCornerButton(first, journal, Align::BottomLeft, "Previous page", &UIJournal::PassportPagePrevious);
    const Ui next =
        AddCornerButton(second, journal, Align::BottomRight, "Next page", &UIJournal::PassportPageNext);
    journal.passportPreviousPageButton = back;
    journal.passportNextPageButton = next;
    frame.PassportCornerButtonL = back;
    frame.PassportCornerButtonR = next;
    frame.PassportA = first;
    frame.PassportB = second;
}

/// On a screen of its own, since things in the world ask for it too.
void BuildLinkConfirmation(UIJournal& journal) {
    const auto modal = ScreenLayer("Link", theme::modalOrder).Modal("Open link", 360).SwitchedOff();
    auto& panel = modal.Add<UIOpenURLConfirmation>();
    panel.canvas = modal;

    const Ui head = modal.Row().Gap(theme::gapLarge);
    panel.iconImage = head.Box(theme::accentSoft, {72, 72}, 16).Image().Fill(6);
    const Ui words = head.Column().Gap(2).Grow();
    panel.itemTitle = words.Text(theme::heading);
    panel.itemDescription = words.Text(theme::caption);
    const Ui address = modal.Well().Gap(2);
    address.Text("THIS OPENS IN YOUR BROWSER", overline);
    panel.itemURL = address.Text(theme::body.Sized(13));

    const Ui buttons = modal.Row();
    buttons.Button("Back", "arrow_back", ButtonLook::Secondary)
        .Grow()
        .OnClick(journal, &UIJournal::CloseUrlConfirmationWindow);
    journal.openUrlConfirmationWindow_ConfirmButton = buttons.Button("Open link", "open_in_new").Grow();
    journal.openUrlConfirmationWindow_Canvas = panel;
}

}  // namespace

void BuildJournal() {
    const auto screen = ScreenLayer("Journal Screen", journalOrder).SwitchedOff();
    screen.Group();
    screen.Box(theme::scrim).Fill();
    auto& journal = screen.Add<UIJournal>();
    journal.canvas = screen;
    journal.OnOpened.Join(journal, Sound("event:/UI/Open"));
    // The character actions have to be built before the journal, as the dot is placed on their
    // button.
    journal.characterCustomisationButtonNotDot =
        AddNotificationDot(*UICharacterActions::Instance()->buttonCustomisation, {0, 0});

    const LookPreview preview = BuildLookPreview(0);
    journal.customisationCamera = preview.camera;
    journal.customisationMesh = preview.mesh;
    journal.wardrobe = preview.wardrobe;
    journal.blankHeadTexture = BlankPicture();
    journal.JournalSelectionGridItemPrefab = BuildPictureCell;
    journal._emptySwagGridItemPrefab = BuildEmptyCell;

    const Ui book = screen.Box(cover, {}, 30).Named("Book").Shadow(34);
    book.Box(Colour::clear, {}, 24).Fill(7).Outline(theme::gold.WithAlpha(0.55F), 2);
    // The bars are added before the panels, so the pages are drawn over them and cover the feet of
    // the tabs.
    const Ui bars = book.Grid({}).Named("Top bars").Dock(Align::Top);
    const Ui panels = book.Grid({}).Named("Main panels").Fill();
    auto& frame = book.Add<UIJournal_OrientationHandler>();
    frame.Container = book;
    frame.TopBars = bars;
    frame.MainPanels = panels;
    journal.onLandscape.Join(frame, &UIJournal_OrientationHandler::SetPresetOrientationLandscape);
    journal.onPortrait.Join(frame, &UIJournal_OrientationHandler::SetPresetOrientationPortrait);

    AddCategoryTabs(bars, journal);
    AddSubPageTabs(bars, journal);
    // Preview and Passport A share the first side, and Look, Inventory and Passport B the second,
    // so one Canvas should be on for each side at a time.
    FillIdentityPage(AddSheet(panels, journal, "Preview", Side::First, journal.CharacterPreviewCanvas),
                     journal, preview);
    FillLookPages(AddSheet(panels, journal, "Look", Side::Second, journal.CustomisationSelectionGridsCanvas),
                  journal);
    FillInventoryPage(AddSheet(panels, journal, "Inventory", Side::Second, journal.InventoryCanvas), journal);
    AddPassport(panels, journal, frame);
    BuildStickerInfoPopup(screen);
    BuildLinkConfirmation(journal);
}

}  // namespace qs
