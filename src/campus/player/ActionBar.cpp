/*
 * Builds the local player's controls at the foot of the screen: the action bar, the emote panel
 * above it and the touch controls. BuildPlayerHud chains them, since the panel needs the bar for
 * its lock and the touch controls need the panel's canvas. The bar's component gets a reference to
 * the face and arrow of each button and does the toggling itself. Locked features are covered here
 * and uncovered by the bar's unlock events.
 */
#include "campus/Hud.h"
#include "campus/figure/FigureAnimators.h"
#include "campus/player/PlayerTemplate.h"
#include "campus/player/TouchControls.h"
#include "foundation/analytics/AnalyticsTool.h"
#include "player/actions/UICharacterActions.h"
#include "player/actions/UIEmote.h"
#include "player/camera/UISetCursor.h"

namespace qs {
namespace {

constexpr float barMargin = 12;
constexpr float barHeight = 60;

/// Keeps a button's icon and label readable on whatever colour the bar paints it.
class ReadableFace final : public Component {
    // Runs late in the frame, after ordinary updates have had their chance to recolour the button,
    // so that the ink fits the colour that will be drawn. Icon and label must both be set, as
    // AddButton does before adding this.
    void OnLateFrame() override {
        const Colour ink = theme::TextOn(object().Get<Image>().colour);
        object().Get<Button>().icon->colour = ink;
        object().Get<Button>().label->colour = ink;
    }
};

struct BarButton {
    UiOf<Button> button;
    UiOf<Image> arrow;
};

BarButton AddButton(Ui row, const char* name, const char* icon) {
    const auto button = row.Pressable(name).Size(56, 50).Centred().Gap(0).Background(theme::surface, 14);
    button->icon = button.Icon(icon, 24);
    button->label = button.Text(name, theme::label.Sized(10.5F)).OneLine();
    button.Add<ReadableFace>();
    button.Add<UISetCursor>();
    const auto arrow = button.Icon("arrow_drop_down", 26, theme::surface).Anchor(Align::Bottom, {0, -20});
    // The arrow starts switched off. BuildActionBar hands it to the bar, along with the button's
    // face, as the mark for that button.
    arrow->SetEnabled(false);
    return {button, arrow};
}

Ui AddPadlock(Ui parent) {
    const Ui badge = parent.Box(theme::ink, {17, 17}, theme::round).Named("Padlock");
    badge.Icon("lock", 11, theme::gold).Anchor(Align::Centre);
    return badge;
}

// Needs the bar's image references, so it runs after all the buttons are added. Customisation, map
// and events count every press. Camera and emotes only receive a tool with its type set; a press
// on those buttons is not joined to it.
void CountUses(const UICharacterActions& bar) {
    const auto count = [](Image& face, AnalyticToolType type) -> AnalyticsTool& {
        auto& tool = face.object().Add<AnalyticsTool>();
        tool.toolType = type;
        return tool;
    };
    const auto countPresses = [&](Image& face, AnalyticToolType type) {
        face.object().Get<Button>().onClick.Join(count(face, type), &AnalyticsTool::UseTool);
    };
    count(*bar.buttonImageCamera, AnalyticToolType::Camera);
    count(*bar.buttonImageEmote, AnalyticToolType::Emotes);
    countPresses(*bar.buttonImageCustomisation, AnalyticToolType::Customisation);
    countPresses(*bar.buttonImageMap, AnalyticToolType::Map);
    countPresses(*bar.buttonImageEvents, AnalyticToolType::Events);
}

UICharacterActions& BuildActionBar() {
    using Bar = UICharacterActions;
    const Ui layer = HudLayer("Action Bar");
    auto& bar = layer.Add<Bar>();
    bar.defaultColour = theme::surface;

    const Ui row = layer.Row("Bar").Anchor(Align::Bottom, {0, barMargin}).Height(barHeight).Pad(5).Gap(2);
    row.Background(theme::surface, theme::cardRadius).Shadow();
    // The last two parameters are fields of the bar, filled in here. Keep each toggle, face and
    // mark of a call from the same family, since the compiler cannot tell a mixed-up pair.
    const auto add = [&](const char* name, const char* icon, void (Bar::*toggle)(), Ref<Image>& face,
                         Ref<Image>& mark) {
        const auto [button, arrow] = AddButton(row, name, icon);
        face = button.OnClick(bar, toggle);
        mark = arrow;
        return button;
    };
    bar.buttonCustomisation = add("Journal", "import_contacts", &Bar::ToggleCustomisation,
                                  bar.buttonImageCustomisation, bar.arrowImageCustomisation);
    add("Chat", "insert_emoticon", &Bar::ToggleEmote, bar.buttonImageEmote, bar.arrowImageEmote);
    const Ui camera =
        add("Camera", "photo_camera", &Bar::ToggleCamera, bar.buttonImageCamera, bar.arrowImageCamera);
    add("Map", "map", &Bar::ToggleMap, bar.buttonImageMap, bar.arrowImageMap);
    add("Events", "event", &Bar::ToggleEvents, bar.buttonImageEvents, bar.arrowImageEvents);
    CountUses(bar);

    SceneObject& padlock = AddPadlock(camera).Anchor(Align::TopRight, {4, 1}).object();
    // The local name is itself a reference, so capturing it binds to the scene object and remains
    // good after this function returns.
    bar.OnSelfieCamUnlocked.Join(padlock, [&padlock] { padlock.SetActive(false); });
    return bar;
}

UIEmote& BuildEmotePanel(UICharacterActions& bar) {
    const Ui layer = HudLayer("Emotes");
    auto& emotes = layer.Add<UIEmote>();
    // The offset adds up the bar's own margin and height, 12 + 60 = 72, plus a gap, so the card
    // stays clear of the bar if either constant changes.
    const Ui card = layer.Card("Emote Panel").Anchor(Align::Bottom, {0, barMargin + barHeight + theme::gap});
    // Only the card is switched off. The component sits on the layer, which stays active, so it
    // keeps working while the panel is closed.
    emotes.emoteCanvas = card.Pad(theme::gap).Gap(theme::gap).SwitchedOff();

    // Above the emotes rather than over them, so that their names stay readable.
    const Ui notice = card.Row("Emotes Locked Notice").Gap(theme::gapSmall).Centred();
    notice.Icon("lock", 14, theme::muted);
    notice.Text("Won in the Acting quest", theme::caption);

    const Ui row = card.Row("Emote Row").Gap(2);
    for (const EmoteKind& emote : emoteKinds) {
        const auto button = row.Pressable(emote.name).Size(42, 50).Centred().Gap(0);
        button.Text(emote.emoji, theme::body.Sized(23));
        button.Text(emote.name, theme::caption.Sized(10)).OneLine();
        // The id is copied into the handler, so a press does not depend on the loop variable.
        button.OnClick(emotes, [&emotes, id = emote.id] { emotes.Emote(id); }).Add<UISetCursor>();
    }

    // Added after the emote buttons and filling their row, so it lies over them and takes their
    // presses while the emotes are locked. It is partly transparent to let them show through.
    const auto cover =
        row.Pressable("Emotes Locked").Fill().Background(theme::surface.WithAlpha(0.72F), theme::radius);
    cover.OnClick(bar, &UICharacterActions::EmotesLocked);
    // Cover and notice are local handles and are captured by value, because the event comes long
    // after this function has ended. Unlocking removes both, and the buttons underneath can then
    // be pressed.
    bar.OnEmotesUnlocked.Join(cover.object(), [cover, notice] {
        cover.object().SetActive(false);
        notice.object().SetActive(false);
    });
    return emotes;
}

}  // namespace

void BuildPlayerHud() {
    // The controls first, so that the panel, with the chat composer in it, is drawn over them.
    const Ui layer = HudLayer("Touch Controls");
    // The nesting fixes the order: first the bar, then the panel that is placed above it, then the
    // touch controls, which go into the layer made beforehand.
    BuildTouchControls(layer, BuildEmotePanel(BuildActionBar()).emoteCanvas);
}

}  // namespace qs
