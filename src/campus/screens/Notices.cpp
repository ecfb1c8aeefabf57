/*
 * Builds the notices that come up by themselves: server messages, the login streak, the call to
 * update and the prompt to travel. Each builder makes a layer, adds the component that runs the
 * notice and hands it the texts, groups and canvases it works on; from then on events and button
 * clicks drive it. BuildNotices sets them all up, while AddTravelPrompt is called for a travel
 * point and gives that point a zone with its reach.
 */
#include "campus/Hud.h"
#include "campus/figure/Dressers.h"
#include "campus/screens/ScreenParts.h"
#include "campus/screens/Screens.h"
#include "engine/core/Log.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/services/TravelToScene.h"
#include "foundation/services/UIServerMessages.h"
#include "foundation/services/UIVersionOutOfDate.h"
#include "foundation/services/UIVersionText.h"
#include "foundation/ui/OrientationSwitches.h"
#include "foundation/ui/RectHelpers.h"
#include "foundation/ui/UIManager.h"
#include "player/wardrobe/WardrobeItem.h"
#include "screens/menus/UILoginStreak.h"
#include "screens/widgets/SmallWidgets.h"
#include "screens/widgets/UITravelToScene.h"

namespace qs {
namespace {

/// Keeps a pop-up of the display out from behind an open screen, while its fades run on.
class HiddenUnderScreens final : public Component {
    // Sets the canvas anew in each late frame and so overrules anything else that switches it. It
    // leaves the object active, or this component would stop as well.
    void OnLateFrame() override { object().Get<Canvas>().SetEnabled(!UIManager::openUI()); }
};

void BuildServerMessages() {
    const auto modal = ScreenLayer("Server Messages", messagesOrder).Modal("Message").Hidden();
    // Drops the modal's own sort order, so that the order given to the layer above counts.
    modal->sortOrder.reset();
    Ui(modal.object()).Aligned(Align::Top);  // Clear of the avatar, which has just arrived.
    auto& messages = modal.Add<UIServerMessages>();
    messages.canvasGroup = modal.Group();

    const Ui head = modal.Row().Gap(theme::gapLarge);
    head.Box(theme::accentSoft, {46, 46}, theme::round).Icon("notifications_active", 26, theme::accentInk);
    const Ui words = head.Column().Gap(0).Grow();
    messages.messageTitleText = words.Text(theme::title.Sized(21));
    messages.dateText = words.Text(theme::caption);
    head.IconButton("close").Named("Dismiss").OnClick(messages, &UIServerMessages::NextMessage);

    messages.messageBodyText = modal.Scroll().Text();
    // The component gets the label rather than the button, so it can reword the call to action for
    // each message.
    messages.callToActionText = modal.Button("Continue").OnClick(messages, &UIServerMessages::OpenURL)->label;
}

void BuildLoginStreak() {
    constexpr Colour flame = Colour::Hex(0xF2702B);
    const auto layer = HudLayer("Login Streak");
    layer.Add<HiddenUnderScreens>();
    // It comes just as a newcomer first talks to Wren. A layer of its own inside, since screens already
    // switch the outer one.
    const auto inner = layer.Layer("Streak");
    const Ui card = inner.Card().Width(300).Pad(16).Hidden();
    GiveWayToBubbles(inner, card);
    auto& mover = card.Anchor(Align::Top, {0, 64}).Add<UIMoveElement>();
    // In portrait the card moves down from 64 below the top edge to about 190; landscape takes it
    // back.
    mover.moveOffest = {0, -126};  // Below the quest.
    auto& orientation = card.Add<UIScreenOrientationEvent>();
    orientation.onLandscape.Join(mover, &UIMoveElement::MoveBack);
    orientation.onPortrait.Join(mover, &UIMoveElement::MoveOff);

    auto& streak = card.Add<UILoginStreak>();
    streak.canvasGroup = card;
    // The same item is the reward and the source of the picture at the end of the bar, so the two
    // can't differ.
    WardrobeItem& prize = WardrobePiece("catears");
    streak.unlockableWardrobeItems = {&prize};

    const Ui head = card.Row().Gap(theme::gapLarge);
    head.Box(Colour::Hex(0xFFE9DC), {46, 46}, theme::round).Icon("whatshot", 28, flame);
    const Ui words = head.Column().Gap(0).Grow();
    words.Text("Login streak", theme::heading);
    // The sentence and the numbers on the bar both read maxLoginStreakDays, so the component has
    // to be added before them.
    words.Text(Format("{} days in a row win a prize.", streak.maxLoginStreakDays), theme::caption);

    const Ui progress = card.Row();
    const Ui track = progress.Box(theme::sunken, {0, 22}, theme::round).Grow();
    // Made before the row of days, so that the numbers lie over the filling bar. Each number grows
    // alike: with 5 days, each takes a fifth of the track.
    const auto fill = track.Box(Colour::Hex(0xFFB067), {}, theme::round).Fill().Hidden();
    streak.progressFill = fill;
    streak.progressFadeCanvasGroup = fill;
    const Ui days = track.Row().Fill().Gap(0);
    for (int day = 1; day <= streak.maxLoginStreakDays; ++day)
        days.Text(std::to_string(day), theme::label.Sized(12)).Centred().Grow();
    progress.Image(prize.itemImage, {36, 36});
}

void BuildOutOfDate() {
    const Ui screen = ScreenLayer("Out of Date", outOfDateOrder);
    const auto page = AddPage(screen, "Out of date", 360);
    page.Ensure<Image>().colour = theme::ink;
    // Sits on the screen and not on the page it is given as outOfDateCanvas, so it doesn't depend
    // on that page being shown.
    auto& notice = screen.Add<UIVersionOutOfDate>();
    notice.outOfDateCanvas = page;

    page.Header("Time to update", "system_update");
    page.Text("This version of Quarrystone is out of date. Get the newest one to join the open day.");
    page.Text(theme::caption).Add<UIVersionText>();
    page.Button("Get the update", "open_in_new").OnClick(notice, &UIVersionOutOfDate::OpenURL);
}

void BuildTravelPrompt() {
    const Ui holder = HudLayer("Travel Prompt").Column().Anchor(Align::Bottom, {0, 130}).Pivot({0.5F, 0.5F});
    holder.object().SetLocalScale(Vector3::one * 0.75F);
    // Upright, the touch controls take the foot of the screen from edge to edge. Just above them, the prompt
    // stays below the avatar's head, which stands at the screen's middle.
    auto& orientation = holder.Add<UIScreenOrientationEvent>();
    // Repeats the starting offset of 130 to undo the 245 of portrait; change both places together.
    orientation.onLandscape.Join(orientation, [holder] { holder.Anchor(Align::Bottom, {0, 130}); });
    orientation.onPortrait.Join(orientation, [holder] { holder.Anchor(Align::Bottom, {0, 245}); });
    auto& prompt = holder.Add<UITravelToScene>();
    // Matches the state outside the menu. InMenu and OutMenu switch it below.
    prompt.active = true;

    const auto button = holder.Pressable("Travel").AsRow().Pad({12, 24, 10, 10}).Gap(theme::gapLarge);
    button.Background(theme::surface, theme::round).Shadow().OnClick(prompt, &UITravelToScene::Travel);
    button.Box(theme::accent, {52, 52}, theme::round).Icon("directions_run", 32, theme::onAccent);
    const Ui words = button.Column().Gap(0);
    words.Text("TRAVEL TO", overline.Sized(14));
    prompt.destinationText = words.Text(theme::title);
    prompt.canvas = button.SwitchedOff();

    // In a layer of its own, so the black covers the whole screen and isn't scaled to 0.75 with
    // the prompt. With alpha 0 it is still clear when it is first activated, and can fade in from
    // there.
    const Ui cover = ScreenLayer("Travel Cover", faderOrder).Box(Colour::black).Fill().Inactive();
    cover.Group().alpha = 0;
    prompt.fadeCanvasGroup = cover;

    auto& inMenu = holder.Add<UIInMenu>();
    inMenu.InMenu.Join(prompt, [&prompt] { prompt.SetActive(false); });
    inMenu.OutMenu.Join(prompt, [&prompt] { prompt.SetActive(true); });
}

}  // namespace

void BuildNotices() {
    BuildServerMessages();
    BuildLoginStreak();
    BuildOutOfDate();
    BuildTravelPrompt();
}

void AddTravelPrompt(TravelToScene& travelPoint, float reach) {
    // A dedicated server has no screen to prompt on, so the point gets no zone there.
    if (!QSNetworkManager::dedicatedServer) travelPoint.object().Add<TravelPromptZone>().reach = reach;
}

}  // namespace qs
