/*
 * Builds the tips: a list page in the settings overlay, a card that pops up over the display and a
 * page with a video. BuildTips reads the tips from a catalogue, gives them to one TipManager and
 * passes that manager to the helpers, which store their widgets in its fields and join their
 * buttons to its methods. The list page also calls the settings, to go back or to close.
 */
#include "campus/Hud.h"
#include "campus/screens/ScreenParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/ui/OrientationSwitches.h"
#include "foundation/util/Catalogue.h"
#include "screens/menus/UISettings.h"
#include "screens/tips/TipManager.h"
#include "screens/widgets/SmallWidgets.h"

namespace qs {
namespace {

constexpr Colour amber = Colour::Hex(0xB87400);
constexpr Colour amberWash = Colour::Hex(0xFFF1CC);

std::vector<Tip> ReadTips() {
    std::vector<Tip> tips;
    ReadCatalogue("tips.json", [&](const Json& json) {
        for (const Json& entry : json["tips"].Items()) {
            // The reference is good only until the next emplace_back, which may move the vector's
            // contents, so it must not outlive this pass of the loop.
            const Tip& tip = tips.emplace_back(ReadEntry<Tip>(entry));
            if (tip.tipTitle.empty()) entry.Fail("a tip needs a tipTitle");
            // Zero is refused as well as negative numbers.
            if (tip.tipDisplayTime <= 0) entry.Fail("tipDisplayTime must be above 0");
        }
    });
    return tips;
}

void AddBulb(Ui row) { row.Box(amberWash, {30, 30}, theme::round).Icon("lightbulb_outline", 18, amber); }

// Turns the given root itself into a row of the list, so the whole row is the button. BuildTips
// hands this function to the manager as its template, so it must work on any root without knowing
// which tip it will show.
void BuildMenuEntry(SceneObject& root) {
    const Ui row = Ui(root).AsRow().Pad({8, 6}).Background(theme::sunken, 12);
    auto& helper = row.Add<TipHelper>();
    helper.button = row.Add<Button>();
    row.Add<UIScrollButton>();
    AddBulb(row);
    helper.buttonText = row.Text(theme::label).Grow();
    row.Icon("chevron_right", theme::iconSize, theme::muted);
}

void AddPopUp(TipManager& manager) {
    const auto layer = HudLayer("Tip");
    layer->sortOrder = tipOrder;
    const Ui card = layer.Card().Width(270);
    card.Pad({14, 10, 10, 12}).Gap(6).Hidden();
    manager.tipPopUp = card;

    // Above the touch controls, or else above the action bar. An upright phone has the avatar, and whoever it
    // talks to, from the middle of the screen down to the controls: there the tip covers the quest tracker
    // for the few seconds that it shows.
    const auto placeAt = [card](bool upright) {
        // Copies the card's handle and the flag, since this listener outlives both placeAt and
        // AddPopUp.
        return [=] {
            // Asked first, so off mobile both orientations give the same place, 84 from the
            // bottom. On mobile, landscape gives 190 from the bottom and portrait 64 from the top.
            if (!Application::IsMobile())
                card.Anchor(Align::BottomLeft, {theme::margin, 84});
            else if (upright)
                card.Anchor(Align::TopLeft, {theme::margin, 64});
            else
                card.Anchor(Align::BottomLeft, {theme::margin, 190});
        };
    };
    auto& orientation = card.Add<UIScreenOrientationEvent>();
    orientation.onLandscape.Join(orientation, placeAt(false));
    orientation.onPortrait.Join(orientation, placeAt(true));

    auto& hover = card.Add<HoverEvents>();
    // Enter and exit must both be joined, or the manager would go on taking the card as hovered.
    hover.onEnter.Join(manager, [&manager] { manager.TipHover(true); });
    hover.onExit.Join(manager, [&manager] { manager.TipHover(false); });

    const Ui head = card.Row();
    AddBulb(head);
    manager.tipHeading = head.Text(theme::heading.Sized(16)).Grow();
    head.IconButton("close", ButtonLook::Quiet, 30)
        .Named("Close tip")
        .OnClick(manager, &TipManager::CloseTip);
    manager.tipMessage = card.Text(theme::body.Sized(13));
    const Ui foot = card.Row().Gap(theme::gapLarge);
    manager.tipTimeFill = foot.Bar(theme::gold, 5).Grow();
    foot.Button("Learn more", "play_circle_outline", ButtonLook::Secondary)
        .MinHeight(30)
        .OnClick(manager, &TipManager::OpenLearnMore);
}

void AddLearnMore(TipManager& manager) {
    // One above the menu's order, because the page can be opened while the menu shows and has to
    // cover it.
    const auto page = AddPage(ScreenLayer("Tip Video", menuOrder + 1), "Learn more", 460);
    manager.learnMoreRootObj = page;
    const Ui head = page.Row();
    AddBulb(head);
    manager.instructionTitle = head.Text(theme::title).OneLine().Grow();
    head.IconButton("close").Named("Close video").OnClick(manager, &TipManager::CloseLearnMore);

    auto& player = page.Add<VideoPlayer>();
    player.audioSource = page.Add<AudioSource>();
    player.audioSource->volume = 0.5F;
    manager.videoPlayer = player;
    // Draws the texture that the player renders into, so the player has to be added before the
    // picture.
    const Ui picture = page.Image(player.targetTexture).Aspect(16.0F / 9).Radius(theme::radius);
    const auto again = picture.Button("Watch again", "replay", ButtonLook::Floating).Anchor(Align::Centre);
    // The field holds the button itself, laid over the middle of the picture and inactive until it
    // is wanted.
    manager.watchAgainMessage = again.OnClick(manager, &TipManager::WatchAgain).Inactive();
    manager.instructionText = page.Scroll().Text();
}

}  // namespace

void BuildTips(Ui overlay, UISettings& settings) {
    // An object of its own and not a child of the page, which starts switched off, so the manager
    // does not depend on the list being open.
    auto& manager = CreateObject("Tips").Add<TipManager>();
    // Both lists start out equal, with the tips in catalogue order.
    manager.allTips = manager.tips = ReadTips();
    manager.minMaxRandomTipPopUpTime = {45, 90};
    manager.uISettings = settings;

    const auto page = AddPage(overlay, "Tips page", 380);
    // Clears the page's own background, so that the overlay behind it shows through.
    page.Ensure<Image>().colour = Colour::clear;
    const auto back =
        AddBackHeader(page, "Tips").OnClick(settings, [&settings] { settings.OpenTipsMenu(false); });
    // The parent of the back button is the header row, so the close button joins the title there.
    // It shuts the settings, where back only leaves the tips.
    Ui(*back.object().Parent())
        .IconButton("close")
        .Named("Close tips")
        .OnClick(settings, &UISettings::ToggleOff);
    manager.tipMenu = page;
    manager.menuButtonTemplate = BuildMenuEntry;
    manager.menuButtonSpawnRoot = page.Scroll().Gap(6).Content();

    AddPopUp(manager);
    AddLearnMore(manager);
}

}  // namespace qs
