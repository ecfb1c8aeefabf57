/*
 * Builds the two ways of writing to others: a line to everyone, placed in the emote panel, and a
 * private chat that slides in from the right edge. The private chat is made of pools, which
 * receive BuildTab, BuildPage and BuildLine as the functions that make their items. Each page
 * brings its own pool of bubbles, while the pages share one message field that belongs to the chat
 * as a whole. Messages therefore go from that field to UIDirectChat and not to a page directly.
 */
#include "campus/Hud.h"
#include "campus/screens/ScreenParts.h"
#include "player/actions/UICharacterActions.h"
#include "player/actions/UIEmote.h"
#include "player/avatar/GlobalChat.h"
#include "screens/chat/UIChatComposer.h"
#include "screens/chat/UIDirectChatButton.h"
#include "screens/chat/UIDirectChatMessage.h"
#include "screens/chat/UIDirectChatPage.h"
#include "world/events/UILMEvents.h"
#include "world/map/UIMapLocator.h"

namespace qs {
namespace {

// Both fields take their limit from GlobalChat, so a private line may be as long as a public one.
constexpr int longestLine = GlobalChat::longestLine;
constexpr Vector2 panelSize{312, 330};

void BuildTab(SceneObject& root) {
    const Ui face = Ui(root).Size(42, 42).Background(theme::muted, theme::round).Shadow(5).Named("Chat tab");
    face.Add<Button>();
    auto& tab = face.Add<UIDirectChatButton>();
    tab.buttonImage = face;
    tab.buttonText = face.Text(theme::heading.Sized(20));
    tab.border = face.Box(Colour::clear, {}, theme::round).Fill().Outline(Colour::white, 2.5F);
    // The negative offset puts the arrow 16 outside the tab, on the side where the page opens.
    tab.arrowImage = face.Icon("arrow_right", 24, Colour::white).Anchor(Align::Right, {-16, 0});

    const auto minimise = face.Box(theme::muted, {18, 18}, theme::round).Anchor(Align::BottomLeft, {-3, -3});
    minimise.Outline(Colour::white, 1.5F).Icon("chevron_right", 15, Colour::white);
    tab.minimiseOverlay = minimise;
    const auto dot = face.Box(theme::danger, {14, 14}, theme::round).Outline(Colour::white, 2).Inactive();
    // With its pivot in the middle, the dot is centred on (4, 4). At 14 across it reaches from -3
    // to 11 and so overhangs the tab's corner a little.
    tab.notification = dot.Anchor(Align::TopLeft, {4, 4}).Pivot({0.5F, 0.5F});
}

void BuildLine(SceneObject& root) {
    const Ui row = Ui(root).AsRow().Pad({6, 0});
    const Ui bubble = row.Row("Bubble").MaxWidth(236).MinHeight(30).Gap(2).Background(theme::sunken, 13);
    auto& line = row.Add<UIDirectChatMessage>();
    const Ui border = bubble.Child("Border").Fill();
    AddTail(border, Align::Left, theme::sunken).rect().anchoredPosition.x = 2;
    line.boarder = border;
    line.image = bubble;
    line.horizontalLayoutGroup = bubble;
    // The line gets both colours because a pooled bubble can be used again for the other side of a
    // conversation.
    line.senderSprite = theme::accentSoft;
    line.receiverSprite = theme::sunken;
    line.chatText = bubble.Text(theme::body.Sized(13)).Rich();
    const auto link = bubble.IconButton("open_in_new", ButtonLook::Quiet, 28).Named("Open link");
    line.hyperlinkButton = link.OnClick(line, &UIDirectChatMessage::OpenURL);
}

/// What a page shows until its conversation is accepted; the buttons go into the row that it gives.
Ui AddRequest(Ui page, Ref<SceneObject>& control, const char* icon, const char* title, const char* text) {
    const Ui request = page.Column(title).Centred().Pad(theme::gapLarge).Grow().Inactive();
    // Both requests start hidden. The page receives the reference through this parameter, so that
    // it can show the one that applies.
    control = request;
    request.Box(theme::accentSoft, {60, 60}, theme::round).Icon(icon, 32, theme::accentInk);
    request.Text(title, theme::heading);
    request.Text(text, theme::caption);
    return request.Row().Pad({0, 0, 4, 0});
}

void BuildPage(SceneObject& root) {
    // Pages fill the same space, so a new one starts switched off and does not cover the page
    // being read.
    const Ui body = Ui(root).AsColumn().Fill().Gap(theme::gapSmall).SwitchedOff().Named("Chat page");
    auto& page = body.Add<UIDirectChatPage>();

    const Ui head = body.Row().Gap(2);
    page.nameText = head.Text(theme::heading.Sized(15)).Grow();
    const auto find = head.IconButton("near_me", ButtonLook::Quiet, 34).Named("Find them");
    page.navigateButton = find.OnClick(page, &UIDirectChatPage::NavigateToUser);
    head.IconButton("chevron_right", ButtonLook::Quiet, 34)
        .Named("Minimise")
        .OnClick(page, &UIDirectChatPage::MinimiseChat);
    body.Divider();

    const auto messages = body.Scroll().Grow().Gap(theme::gapSmall).Pad({0, 4});
    page.scrollRect = messages;
    // The message list has a canvas of its own, so it can be hidden while the head and a request
    // stay in view.
    page.messagesCanvas = messages;
    page.chatParentTransform = messages.Content();
    // The spare bubbles are kept outside the scrolled content, where they would otherwise take up
    // room between messages.
    auto& bubbles = body.Child("Spare bubbles").Anchor(Align::Centre).Add<POOL_UIDirectChatMessage>();
    bubbles.opPrefab = BuildLine;
    // There is one such pool for each page, so none of them may claim to be the single instance.
    // The pools of pages and tabs exist once and keep the default.
    bubbles.singleton = false;
    page.poolUIDirectChatMessage = bubbles;

    AddRequest(body, page.sendRequestUI, "forum", "Say hello", "Other visitors cannot read this chat.")
        .Button("Send request", "send")
        .OnClick(page, &UIDirectChatPage::SendRequestToChat);
    const Ui answers = AddRequest(body, page.receiveRequestUI, "mail", "Wants to chat",
                                  "They will not be told if you decline.");
    answers.Button("Decline", "close", ButtonLook::Secondary).OnClick(page, [&page] {
        page.AcceptChatInvitation(false);
    });
    answers.Button("Accept", "check").OnClick(page, [&page] { page.AcceptChatInvitation(true); });
}

/// The map and the events open at the right edge too, where a minimised chat's tabs lie over their close
/// buttons and an open one over their lists.
void GiveWayToSidePanels(UiOf<Canvas> layer, const std::vector<Ui>& parts) {
    // Handed over as a lookup and not as a canvas, so that the map need not exist yet when the
    // chat is built. Closed panels are searched too, and an absent one gives an empty reference,
    // which means there is nothing to give way to.
    const PanelLookup map = [] {
        const UIMapLocator* locator = FindInScene<UIMapLocator>(Inactive::Include);
        return locator ? locator->mapUICanvas : Ref<Canvas>{};
    };
    const PanelLookup events = [] {
        const UILMEvents* list = FindInScene<UILMEvents>(Inactive::Include);
        return list ? list->eventsCanvas : Ref<Canvas>{};
    };
    // The panel and its tabs are tied to both side panels separately, which makes four pairs,
    // because the tabs stick out and can be covered when the panel itself is not.
    for (const Ui& part : parts) {
        GiveWayToPanel(layer, map, part);
        GiveWayToPanel(layer, events, part);
    }
}

}  // namespace

// The emote panel and the action bar must already be in the scene, since both are looked up and
// used at once.
void BuildChatComposer() {
    UIEmote& emotes = *FindInScene<UIEmote>(Inactive::Include);
    const Ui row = Ui(emotes.emoteCanvas->object()).Row("Composer");
    auto& composer = row.Add<UIChatComposer>();
    composer.uiEmote = emotes;

    const auto field = row.Field("Say something to everyone", longestLine).Named("Chat line").Grow();
    composer.chatInput = field.OnChanged(composer, &UIChatComposer::SetMessage);
    UICharacterActions& bar = *UICharacterActions::Instance();
    // Closed to typing at first, so the field cannot take the focus, and report it to the bar,
    // until something enables it.
    field->interactable = false;
    // The two handlers belong together: without the second, the bar would go on believing that
    // someone is typing.
    field->onSelected.Join(bar, [&bar] { bar.ChatboxSelected(true); });
    field->onDeselected.Join(bar, [&bar] { bar.ChatboxSelected(false); });
    row.IconButton("send", ButtonLook::Primary)
        .Named("Say")
        .OnClick(composer, &UIChatComposer::SendChatMessageButton);
}

void BuildDirectChat() {
    // Minimised, the panel lies just beyond the right edge with only its tabs on the screen.
    const auto layer = HudLayer("Direct Chat");
    const Ui panel = layer.Child("Panel").Size(panelSize.x, panelSize.y);
    // The pivot on the left edge, anchored to the right of the screen, puts the whole width of 312
    // outside. Opening the chat means moving the panel inwards.
    panel.Anchor(Align::Right).Pivot({0, 0.5F}).Ensure<Canvas>().sortOrder = directChatOrder;
    auto& chat = panel.Add<UIDirectChat>();

    const Ui card = panel.Card().Fill({8, 8, 0, 0}).Pad({12, 8, 8, 12}).Gap(theme::gap).Shadow(8);
    auto& pages = card.Child("Pages").Grow().Add<POOL_UIDirectChatPage>();
    pages.opPrefab = BuildPage;
    chat.poolUIDirectChatPage = pages;

    // The strip begins 56 left of the panel and is 62 wide, so 56 of it stays on the screen when
    // the chat is minimised. The width is a tab's 42 plus padding of 8 and 12; change them
    // together.
    const auto tabs = panel.Scroll().Anchor(Align::TopLeft, {-56, 0}).Width(62).MaxHeight(panelSize.y);
    auto& tabPool = tabs.Pad({8, 12, 6, 6}).Content().Add<POOL_UIDirectChatButton>();
    tabPool.opPrefab = BuildTab;
    chat.poolUIDirectChatButton = tabPool;
    GiveWayToSidePanels(layer, {panel, tabs});

    // The button is the field's child, so that it comes and goes with it.
    const auto field = card.Row().Pad({0, 46, 0, 0}).Field("Write a message", longestLine).Grow();
    chat.messageInputField = field.OnChanged(chat, &UIDirectChat::ComposeMesssage);
    // It sits beyond the field's right edge, in the 46 that the row keeps free there. A wider
    // button needs more padding on the row.
    field.IconButton("send", ButtonLook::Primary)
        .Named("Send message")
        .Anchor(Align::Right, {-44, 0})
        .OnClick(chat, &UIDirectChat::SendComposedMessageButton);
    LockAvatarWhileTyping(*field);
}

}  // namespace qs
