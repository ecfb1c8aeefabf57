/*
 * Builds the events panel with the website's page list, the reward pop-up, and the cards for
 * writing and reading sticky notes. Each builder makes a layer, adds the component that runs it,
 * then fills that component's references with widgets and joins the buttons to its methods. The
 * action bar must exist before the events panel is built, since the news badge and the close
 * button both reach into it.
 */
#include "campus/world/Panels.h"

#include "campus/Hud.h"
#include "campus/npc/NpcScene.h"
#include "engine/core/Tween.h"
#include "npc/quest_ui/UIQuestModalRewardIcon.h"
#include "world/ambience/AudioManager.h"
#include "world/events/UILMEvents.h"
#include "world/items/ItemContainer.h"
#include "world/items/UIItemModalDisplayReward.h"
#include "world/media/UIWebsiteContent.h"
#include "world/sticky_notes/StickyNoteManager.h"
#include "world/sticky_notes/UIStickyNotes.h"

namespace qs {
namespace {

// Fills the root it is given, so that the pool in BuildEventsPanel can use it as its prefab. The
// whole card is one button that opens the event's link.
void BuildEventCard(SceneObject& root) {
    Ui card = Ui(root).AsColumn().Pad(8).Gap(6).Background(theme::sunken, theme::radius);
    auto& display = card.Add<UILMEventDisplay>();
    card.Add<Button>().onClick.Join(display, &UILMEventDisplay::OpenURL);
    // With so wide a ratio the picture starts as a thin strip, 6 high for a width of 240. The
    // display gets the same widget as both image and fitter.
    auto picture = card.Image().Aspect(40).MaxHeight(260);
    picture->radius = 6;
    display.image = picture;
    display.aspectRatioFitter = picture;
    display.titleText = card.Text(theme::label);
}

Ui AddNewsBadge() {
    // Looked up by name and used without a test for null, so the action bar's button has to keep
    // the name "Events". The badge becomes a child of that button, not of the events layer.
    Ui button = *UICharacterActions::Instance()->object().FindChild("Events");
    return button.Box(theme::danger, {12, 12}, theme::round)
        .Outline(Colour::white, 2)
        .Named("News")
        .Anchor(Align::TopRight)
        .SwitchedOff();
}

UIWebsiteContent& BuildWebsitePanel() {
    Ui screen = ScreenLayer("Website", theme::modalOrder);
    auto modal = screen.Modal("Website pages", 320);
    auto& content = screen.Add<UIWebsiteContent>();
    content._contentCanvas = modal;
    modal.Header("Our website", "public").IconButton("close").OnClick(content, [&content] {
        content.ShowWebsiteContentPanel(false);
    });
    content._buttonParent = modal.Column("Pages");
    // Makes one button for the page list, with its label left empty; the titles are in the list
    // below, each beside its path on the website.
    content._buttonTemplate = [](SceneObject& root) {
        Ui(root).AsColumn().Button("", "open_in_new", ButtonLook::Secondary);
    };
    content._websiteUrls = {{"About Larkmoor", "/"},
                            {"All events", "/events.html"},
                            {"Open day gifts", "/links.html"},
                            {"Help", "/help.html"}};
    return content;
}

/// Offers to write a note for as long as the pad is in the hand, and opens the composer when the pad is used.
class NoteComposer : public Component {
public:
    // BuildComposer sets both references while it builds the layer. OnFrame uses them without a
    // test, so they must be set before the first frame.
    Ref<Canvas> card;
    Ref<Canvas> opener;

    void Open() { card->SetEnabled(true); }
    void Close() { card->SetEnabled(false); }

private:
    void OnEnable() override {
        Listen(StickyNoteManager::OnConductStickyNote, &NoteComposer::Open);
        // The events card is anchored to the same right edge as the composer, so the composer
        // gives way when one of these panels is activated.
        for (auto* otherPanel : {&UICharacterActions::OnMapActivated, &UICharacterActions::OnEventsActivated,
                                 &UICharacterActions::OnEmoteActivated}) {
            Listen(*otherPanel, &NoteComposer::Close);
        }
    }
    void OnFrame() override {
        // Worked out afresh each frame, so no event is needed for picking up or putting away the
        // pad. The button shares its anchor with the card and hides while the card is open.
        opener->SetEnabled(StickyNoteManager::Instance->itemSO->isEquipped() && !card->IsEnabled());
    }
};

constexpr Colour notePaper = Colour::Hex(0xFFF0A3);

void BuildComposer(Ui layer, UIStickyNotes& notes) {
    // The component sits on the layer and not on the card, so it goes on running while the card is
    // switched off and can open it again.
    auto& composer = layer.Add<NoteComposer>();
    composer.opener = layer.Button("Write a note", "edit", ButtonLook::Floating)
                          .Anchor(Align::Right, {theme::margin, 0})
                          .OnClick(composer, &NoteComposer::Open)
                          .SwitchedOff();

    Ui card = layer.Card("Note composer")
                  .Width(290)
                  .Pad(14)
                  .Gap(theme::gap)
                  .Anchor(Align::Right, {theme::margin, 0})
                  .SwitchedOff();
    composer.card = card;
    card.Header("Leave a note", "sticky_note_2").IconButton("close").OnClick(composer, &NoteComposer::Close);
    // The index and the handler belong together: dropdown 0 sets the first phrase, dropdown 1 the
    // second.
    notes.quoteDropdowns[0] =
        card.Dropdown().Named("First phrase").OnChanged(notes, &UIStickyNotes::SetFirstQuote);
    notes.quoteDropdowns[1] =
        card.Dropdown().Named("Second phrase").OnChanged(notes, &UIStickyNotes::SetSecondQuote);
    notes.setMessageText =
        card.Well("Preview").Background(notePaper, 4).Text(theme::heading).Centred().MinHeight(48);
    // Both handlers join the same click, so sending the note also puts the composer away.
    card.Button("Stick it here", "push_pin")
        .OnClick(notes, &UIStickyNotes::SendMessage)
        .OnClick(composer, &NoteComposer::Close);
}

void BuildReader(Ui layer, UIStickyNotes& notes) {
    Ui note = layer.Card("Note").Width(260).Background(notePaper, 6).Centred().Hidden();
    // The reader is hidden through its canvas group, which the notes component holds so that it
    // can show the card. The composer is switched through its canvas instead.
    notes.viewStickyNoteMessageGroup = note.Group();
    note.Icon("push_pin", 26, theme::danger);
    notes.mainMessage = note.Text(theme::title).Centred().MinHeight(96);
    notes.upvotes = note.Text(theme::caption.In(theme::ink));
    note.Button("Close", "check").OnClick(notes, &UIStickyNotes::CloseSeeStickyNoteWindow);
}

}  // namespace

// The toggle is called on the action bar instance found while the panel is built, so that instance
// has to exist by then and outlive the card.
Ui AddSidePanel(Ui layer, std::string name, std::string title, std::string icon,
                void (UICharacterActions::*toggle)()) {
    Ui card = layer.Card(std::move(name))
                  .Size(256, 368)
                  .Pad(12)
                  .Gap(theme::gap)
                  .Anchor(Align::Right, {theme::margin, -8});
    card.Header(std::move(title), std::move(icon))
        .IconButton("close")
        .OnClick(*UICharacterActions::Instance(), toggle);
    return card;
}

void BuildEventsPanel() {
    Ui layer = HudLayer("Website events");
    auto& panel = layer.Add<UILMEvents>();
    Ui card = AddSidePanel(layer, "Events panel", "What's on", "event", &UICharacterActions::ToggleEvents);
    panel.eventsCanvas = card.SwitchedOff();
    panel.eventsNotificationCanvas = AddNewsBadge();
    // The pool sits on the column inside the scroll area, and makes its cards with BuildEventCard.
    panel.poolUILMEventDisplay = card.Scroll().Grow().Column("Cards").Add<POOL_UILMEventDisplay>();
    panel.poolUILMEventDisplay->opPrefab = BuildEventCard;

    UIWebsiteContent& website = BuildWebsitePanel();
    card.Button("Our website", "public", ButtonLook::Secondary).OnClick(website, [&website] {
        website.ShowWebsiteContentPanel(true);
    });
}

void BuildRewardPopup() {
    // Ten above the other modals, so a reward shows over an open website panel.
    auto modal = ScreenLayer("Reward pop-up", theme::modalOrder + 10).Modal("Reward", 330).Hidden();
    auto& popUp = modal.Add<UIItemModalDisplayReward>();
    popUp.canvasGroup = modal.Group();
    modal.Text("Look what you got!", theme::heading.In(theme::accentInk)).Centred();
    popUp.uIQuestModalRewardIcon = BuildRewardIcon(modal.Row().Centred());
    popUp.itemNameText = modal.Text(theme::title).Centred();
    popUp.itemDescriptionText = modal.Text(theme::body.In(theme::muted)).Centred();
    modal.Button("Continue", popUp, &UIItemModalDisplayReward::Continue);

    // The modal is a local, so the handler keeps its own reference to the content. The scale goes
    // back to 0.8 at each showing because the last one left it at 1; the tween then takes a
    // quarter of a second and overshoots slightly before it settles.
    popUp.OnShown.Join(popUp, [&popUp, card = Ref<SceneObject>(modal.Content())] {
        AudioManager::Instance()->PlayOneShot2D("event:/UI/Reward");
        card->SetLocalScale(Vector3::one * 0.8F);
        popUp.Run(TweenScale(card, Vector3::one, {0.25F, Ease::OutBack}));
    });
}

// Composer and reader share one layer and one UIStickyNotes, and each fills in its own part of
// that component's references.
void BuildStickyNotePanels() {
    Ui layer = HudLayer("Sticky notes");
    auto& notes = layer.Add<UIStickyNotes>();
    BuildComposer(layer, notes);
    BuildReader(layer, notes);
}

}  // namespace qs
