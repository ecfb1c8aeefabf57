/*
 * Builds the quest cards in code and hands their texts, images and buttons to the display
 * components that fill them later. A card is a hidden modal with a banner, a UIQuestCard made by
 * AddCard, and a display that holds references to both. Four cards are built once on a shared
 * screen layer, while an NPC's card is built on request under a root of its own. Reward pictures
 * come from one routine, FillRewardIcon, whether a pool or a card asks for them.
 */
#include "campus/npc/QuestCardLayouts.h"

#include "campus/Hud.h"
#include "campus/npc/NpcScene.h"
#include "engine/core/Strings.h"
#include "npc/quest_ui/QuestCards.h"
#include "npc/quest_ui/UIQuestItemRedeemDisplay.h"
#include "npc/quest_ui/UIQuestModalDisplayCallToAction.h"

namespace qs {

namespace {

constexpr float cardWidth = 470;

/// When several cards are open, the one that came of the earlier deed is in front. All lie under the pop-up
/// of a found item.
enum Order { IntroOrder = theme::modalOrder - 10, NpcCardOrder, ConclusionOrder, RewardOrder, RedeemOrder };

// What a card needs from its banner after the build. The struct itself may go, since `paint` keeps
// its own copies of the handles.
struct Banner {
    Ref<Image> icon;
    Ref<Text> title;
    std::function<void(Faction)> paint;
};

/// The coloured head of a card: a badge, a word on what kind of card it is, and the title.
Banner BuildBanner(Ui card, const std::string& kind, const std::string& icon) {
    const Ui band = card.Row("Banner").Pad(14).Gap(14).Background(theme::ink, theme::radius + 4).Clip();
    const Colour bubble = Colour::white.WithAlpha(0.16F);
    band.Box(bubble, {46, 46}, theme::round).Anchor(Align::TopRight, {10, 8});
    band.Box(bubble, {22, 22}, theme::round).Anchor(Align::BottomRight, {58, 8});

    const auto badge = band.Box(theme::surface, {60, 60}, theme::round).Icon(icon, 34);
    const Ui words = band.Column().Gap(0).Grow();
    const auto caption = words.Text(kind, theme::label.Sized(11));
    const auto title = words.Text(theme::title);

    // Captured by copy, because the card calls this long after BuildBanner has returned.
    const auto paint = [=](Faction faction) {
        // White does not read on the paler faculty colours, and ink does not on the red.
        const Colour colour = QuestColour(faction);
        // The faculty's colour stays as it is if ink reaches a contrast of 4.5 on it; at 3, say,
        // it is darkened first. The text colour is then chosen for the ground really used, so the
        // two lines must stay in this order.
        const Colour ground = Contrast(theme::ink, colour) >= 4.5F ? colour : colour.Shaded(0.84F);
        band.Background(ground, theme::radius + 4);
        caption->colour = title->colour = theme::TextOn(ground);
        // Until the first painting the caption shows the kind alone. A faction named "Film Arts"
        // would turn "NEW QUEST" into "NEW QUEST  ·  FILM ARTS".
        caption->text = Format("{}  ·  {}", kind, ToUpper(FactionName(faction)));
        badge->colour = colour.Shaded(0.72F);
    };
    return {badge, title, paint};
}

// The parts common to the five cards. Joining `paint` to the event recolours the banner whenever
// the card shows a faction, so a card built once can serve quests of different faculties.
UIQuestCard& AddCard(UiOf<Canvas> modal, const Banner& banner, Order order) {
    // The orders run upwards from modalOrder - 10 for the intro to modalOrder - 6 for the redeem
    // card. There is room for five more before a card would reach modalOrder itself.
    modal.Hidden()->sortOrder = order;
    auto& card = modal.Add<UIQuestCard>();
    card.canvasGroup = modal.Group();
    card.OnFactionShown.Join(card, banner.paint);
    return card;
}

// Turns the given object itself into the icon's column, which lets a pool pass in its fresh root.
// A caller with other content in its object must pass a child instead.
UIQuestModalRewardIcon& FillRewardIcon(Ui column, float size) {
    column.AsColumn().Centred().Gap(theme::gap);
    auto& reward = column.Add<UIQuestModalRewardIcon>();
    // Corner and insets scale with the size, so both sizes in use look alike: at 54 the corner is
    // 13.5 and the picture's inset about 7, at 116 they are 29 and about 15.
    const auto tile = column.Box(theme::accent, {size, size}, size / 4).Named("Tile");
    tile.Box(Colour::white.WithAlpha(0.22F), {}, theme::round).Fill(size * 0.07F);
    reward.bgColourImage = tile;
    reward.icon = tile.Image().Fill(size * 0.13F);

    const Ui plate =
        tile.Row("XP").Pad({7, 2}).Gap(3).Background(theme::gold, theme::round).Outline(theme::surface, 2);
    // The plate and the equip button both start inactive, so a reward that calls for neither shows
    // just its picture.
    reward.xpLabel = plate.Anchor(Align::Bottom, {0, -9}).Inactive();
    // This text is for the number alone, since the "XP" after it is fixed.
    reward.text = plate.Text(theme::label.Sized(12));
    plate.Text("XP", theme::label.Sized(12));

    reward.equipButton = column.Button("Equip", "checkroom", ButtonLook::Secondary)
                             .OnClick(reward, &UIQuestModalRewardIcon::EquipItem)
                             .Inactive();
    return reward;
}

// Several cards have a pool of their own, so none may claim to be the singleton. The size is
// captured by value because the pool makes icons after this call has ended.
POOL_UIQuestModalRewardIcon& BuildRewardRow(Ui parent, float iconSize) {
    auto& pool = parent.Row("Rewards").Gap(theme::gapLarge).Centred().Add<POOL_UIQuestModalRewardIcon>();
    pool.singleton = false;
    pool.opPrefab = [iconSize](SceneObject& root) { FillRewardIcon(Ui(root), iconSize); };
    return pool;
}

// The label takes the spare width, which pushes the icons to the far end of the row.
POOL_UIQuestModalRewardIcon& BuildRewardWell(Ui parent, const std::string& label) {
    const Ui well =
        parent.Row("Reward well").Pad({14, 14, 8, 14}).Background(theme::sunken, theme::radius + 2);
    well.Text(label, theme::label.In(theme::muted)).Grow();
    return BuildRewardRow(well, 54);
}

// The modal's parts are laid out in the order they are added, so moving a line here moves its part
// on the card. AddCard has to come before the pool is stored, since the pool is kept in the card.
void BuildIntroCard(Ui screen) {
    const auto modal = screen.Modal("Quest intro", cardWidth);
    const Banner banner = BuildBanner(modal, "NEW QUEST", "flag");
    auto& display = modal.Add<UIQuestModalDisplay>();
    display.card = AddCard(modal, banner, IntroOrder);
    display.questTitleText = banner.title;
    display.questHeaderImage = banner.icon;

    // Only the texts scroll. The rewards and the button are added to the modal itself, so a long
    // text cannot carry them out of sight.
    const auto body = modal.Scroll();
    display.questIntroText = body.Text(theme::heading);
    display.questBodyText = body.Text(theme::body);
    display.questConclusionText = body.Text(theme::label.In(theme::muted));
    display.card->poolRewardIcons = BuildRewardWell(modal, "XP and prizes to win");
    modal.Button("Let's go", "arrow_forward").OnClick(display, &UIQuestModalDisplay::Continue);
}

void BuildConclusionCard(Ui screen) {
    const auto modal = screen.Modal("Quest conclusion", cardWidth);
    const Banner banner = BuildBanner(modal, "WELL DONE", "emoji_events");
    auto& display = modal.Add<UIQuestModalDisplayConclusion>();
    display.card = AddCard(modal, banner, ConclusionOrder);
    display.questTitleText = banner.title;
    display.questHeaderImage = banner.icon;
    display.questConclusionText = modal.Scroll().Text(theme::body.Sized(15));
    display.card->poolRewardIcons = BuildRewardWell(modal, "XP, and a sticker for your passport");
    modal.Button("Finish quest", "check").OnClick(display, &UIQuestModalDisplayConclusion::Continue);
}

void BuildRewardCard(Ui screen) {
    // As wide as the conclusion, which a step's reward may come over.
    const auto modal = screen.Modal("Quest reward", cardWidth);
    const Banner banner = BuildBanner(modal, "REWARD", "redeem");
    auto& display = modal.Add<UIQuestModalDisplayReward>();
    display.card = AddCard(modal, banner, RewardOrder);
    display.card->countsAtOnce = true;
    // The display is given the title but not the badge, which therefore keeps the icon chosen in
    // BuildBanner.
    display.questTitleText = banner.title;
    banner.title->size = theme::heading.size;
    display.card->poolRewardIcons = BuildRewardRow(modal, 116);
    display.questRewardText = modal.Text(theme::body.Sized(15)).Centred();
    modal.Button("Continue", display, &UIQuestModalDisplayReward::Continue);
}

void BuildRedeemCard(Ui screen) {
    const auto modal = screen.Modal("Redeem", cardWidth);
    const Banner banner = BuildBanner(modal, "REDEEMED", "confirmation_number");
    auto& display = modal.Add<UIQuestItemRedeemDisplay>();
    display.card = AddCard(modal, banner, RedeemOrder);
    display.card->countsAtOnce = display.card->completesAfterFade = true;
    display.questTitleText = banner.title;
    // A redeemed item is a single reward, so the card has one fixed icon and leaves its pool
    // unset.
    display.uIQuestModalRewardIcon = BuildRewardIcon(modal);
    display.questRewardText = modal.Text(theme::body.Sized(15)).Centred();
    modal.Button("Continue", display, &UIQuestItemRedeemDisplay::Continue);
}

}  // namespace

// The new child keeps FillRewardIcon from rearranging the parent, which may be a whole card.
UIQuestModalRewardIcon& BuildRewardIcon(Ui parent) {
    return FillRewardIcon(parent.Child("Reward icon"), 116);
}

// The last child fills the layer and holds the NPCs' cards, whose roots are made under it later.
void BuildQuestCards() {
    const Ui screen = ScreenLayer("Quest cards");
    BuildIntroCard(screen);
    BuildConclusionCard(screen);
    BuildRewardCard(screen);
    BuildRedeemCard(screen);
    screen.Child("NPC cards").Fill().Add<UIQuestModals>();
}

// The display sits on the root and the modal below it, and the root starts switched off. The three
// buttons are all built here; the display holds them and can choose among them for the task at
// hand.
UIQuestModalDisplayCallToAction& BuildNpcCard(SceneObject& root, Faction faction) {
    const Ui holder = Ui(root).Fill().SwitchedOff();
    const auto modal = holder.Modal("NPC card", cardWidth);
    const Banner banner = BuildBanner(modal, "GOOD TO KNOW", "info");
    // An NPC's faculty is known already, so the banner is painted now and does not have to wait
    // for the event that AddCard joins.
    banner.paint(faction);

    auto& display = holder.Add<UIQuestModalDisplayCallToAction>();
    display.canvas = holder;
    display.card = AddCard(modal, banner, NpcCardOrder);
    display.questTitleText = banner.title;
    display.questHeaderImage = banner.icon;
    display.questConclusionText = modal.Scroll().Text(theme::body.Sized(15));

    using Card = UIQuestModalDisplayCallToAction;
    const Ui buttons = modal.Row();
    display.exitButton =
        buttons.Button("Not now", "close", ButtonLook::Secondary).OnClick(display, &Card::Exit);
    display.callToActionButton =
        buttons.Button("Open", "open_in_new").Named("Link").Grow().OnClick(display, &Card::CallToAction);
    // "Open" is only the first wording. The display gets the label so that it can put the task's
    // own words there.
    display.questCallToActionText = display.callToActionButton->label;
    display.continueButton = buttons.Button("Continue", display, &Card::Continue).Grow();
    return display;
}

}  // namespace qs
