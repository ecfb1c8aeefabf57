/*
 * Builds the quest hint, a panel with a title, a task line and a row of counter dots, and the
 * subject picker with the trigger area that belongs to it. Each builder lays out its widgets and
 * hands them to the quest component added to the same panel; what they later show comes from that
 * component. Both panels start hidden. The picker's sectors are filled from plan::subjects, and
 * the index of that list is what ties a sector to its subject from then on.
 */
#include "campus/GroundPlan.h"
#include "campus/Hud.h"
#include "campus/npc/NpcScreens.h"
#include "campus/npc/QuestCatalogue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "foundation/ui/UICanvasScalerOrientation.h"
#include "npc/quest_ui/UIQuestActiveHint.h"
#include "npc/quest_ui/UIQuestSelectSubjectAlignment.h"
#include "player/actions/UIEmote.h"
#include "player/camera/UISetCursor.h"
#include "screens/widgets/SmallWidgets.h"
#include "world/LocalPlayer.h"

namespace qs {

namespace {

using Picker = UIQuestSelectSubjectAlignment;

// The translucent socket stays as the background, and only the gold disc over it is handed on as
// taskCompleteDot, so switching the disc leaves the empty socket in view.
void BuildDot(SceneObject& root) {
    const Ui socket = Ui(root).Size(9, 9).Background(Colour::white.WithAlpha(0.3F), theme::round);
    socket.Add<UIQuestTaskCounterDot>().taskCompleteDot = socket.Box(theme::gold, {}, theme::round).Fill();
}

/// Tells the hub's fader when the local avatar comes and goes.
class HubArea : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        // Trigger colliders are passed over, so that the collider remembered for the way out is a
        // solid one of the local avatar.
        if (IsLocalPlayers(other) && !other.IsTrigger()) {
            avatar = other;
            Fader().FadeIn();
        }
    }
    void OnTriggerExit(Collider& other) override {
        // Only the collider remembered on entry fades the hub out. Other avatars, or another
        // collider of the same avatar, can leave without any effect.
        if (avatar == &other) Fader().FadeOut();
    }
    UIGetSpriteRenderersInChildren& Fader() const { return object().Get<UIGetSpriteRenderersInChildren>(); }

    Ref<Collider> avatar;
};

void BuildHubArea() {
    SceneObject& area = CreateObject("Subject Hub area");
    area.SetLayer(ignoreRaysLayer);
    // The radius is half the hub's width less half a unit, so the area ends inside the hub's edge:
    // a width of 12 gives 5.5.
    area.Add<SphereCollider>(plan::hub.size.x / 2 - 0.5F).SetTrigger(true);
    // HubArea looks this fader up on its own object each time, so the two must stay together.
    area.Add<UIGetSpriteRenderersInChildren>();
    area.Add<HubArea>();
}

}  // namespace

void BuildQuestHint() {
    const auto layer = HudLayer("Quest hint");
    const Ui panel = layer.Column("Hint").Anchor(Align::TopLeft, {theme::margin, 72}).Width(216);
    // Nearly opaque: signs and name tags pass under it all the time, and showed through its lines.
    panel.Pad({12, 10}).Gap(5).Background(theme::glass.WithAlpha(0.96F), theme::radius + 4).Hidden();
    GiveWayToBoards(layer, panel);
    auto& hint = panel.Add<UIQuestActiveHint>();
    hint.canvasGroup = panel.Group();

    const Ui head = panel.Row().Gap(6);
    head.Icon("flag", 16, theme::gold);
    hint.questTitle = head.Text(theme::heading.Sized(14).In(theme::gold)).Grow();
    hint.questTaskDescription = panel.Text(theme::body.Sized(13).In(Colour::white));

    const Ui dots =
        panel.Row().Row("Steps").Gap(5).Pad({6, 4}).Background(Colour::black.WithAlpha(0.25F), theme::round);
    auto& pool = dots.Add<POOL_UIQuestTaskCounterDot>();
    pool.opPrefab = BuildDot;
    pool.bgImage = dots;
    // The strip behind the dots starts switched off, and the pool holds it as bgImage to switch it
    // on.
    pool.bgImage->SetEnabled(false);
    hint.poolUIQuestTaskCounter = pool;
}

void BuildSubjectPicker() {
    const auto layer = HudLayer("Subject picker");
    const Ui card = layer.Card("Picker").Pad(10).Width(372).Hidden();
    GiveWayToBubbles(layer, card);
    // On a wide screen both stand at the foot of it.
    GiveWayToPanel(
        layer,
        [] {
            // The emote panel is looked up when the function is called, not while the picker is
            // built, so it need not exist yet. It spends its time switched off when closed, hence
            // the search through inactive objects. Without a UIEmote the answer is an empty
            // reference.
            const UIEmote* emotes = FindInScene<UIEmote>(Inactive::Include);
            return emotes ? emotes->emoteCanvas : Ref<Canvas>{};
        },
        card);
    auto& picker = card.Add<Picker>();
    picker.canvasGroup = card.Group();
    // Upright, the foot of the screen belongs to the touch controls.
    UICanvasScalerOrientation::OnScreenOrientationChanged.Join(picker, [card](ScreenOrientation orientation) {
        // Portrait puts the card 184 below the top edge; any other orientation puts it 88 above
        // the bottom one. The card is captured by value because this handler outlives the
        // function.
        const bool upright = orientation == ScreenOrientation::Portrait;
        card.Anchor(upright ? Align::Top : Align::Bottom, {0, upright ? 184.0F : 88.0F});
    });
    picker.audioRef = {"event:/UI/SubjectSelect"};
    // A sector has the same index as its subject in plan::subjects, and the handler below relies
    // on that. The quest is found by the subject's name, so the catalogue must use the same names
    // as the plan.
    for (std::size_t sector = 0; sector < plan::subjects.size(); ++sector) {
        const plan::Subject& subject = plan::subjects[sector];
        picker.questsOnAngles[sector] = {subject.name, FactionName(subject.faculty),
                                         Service<QuestCatalogue>().subjects.at(subject.name),
                                         subject.faculty};
    }

    const Ui head = card.Row().Gap(10);
    const auto disc = head.Box(theme::accent, {42, 42}, theme::round);
    const auto icon = disc.Icon("school", 24);
    picker.iconImage = disc;
    // The sector must be a valid index into plan::subjects; it is used as it comes.
    picker.OnSubjectChanged.Join(picker, [icon](int sector) {
        const plan::Subject& subject = plan::subjects[std::size_t(sector)];
        icon->sprite = Sprite::Icon(subject.icon);
        // The ink is picked to be readable on the faculty's colour, not on the accent colour the
        // disc is built with.
        icon->colour = theme::TextOn(ProfileDataExtensions::GetColour(subject.faculty));
    });
    const Ui words = head.Column().Gap(0).Grow();
    picker.subjectTitle = words.Text(theme::heading.Sized(16));
    picker.schoolTitle = words.Text(theme::caption);

    const Ui buttons = head.Row().Gap(theme::gapSmall);
    const auto start = buttons.Button(picker.incompleteText, picker, &Picker::BeginQuest);
    picker.button = start;
    picker.buttonText = start->label;
    picker.eventTrigger = start.Add<HoverEvents>();
    start.Add<UISetCursor>();
    // Starts inactive and is handed to the picker, which has to switch it on when a quest can be
    // repeated.
    picker.repeatButton = buttons.IconButton("replay", ButtonLook::Secondary)
                              .Named("Repeat quest")
                              .OnClick(picker, &Picker::RepeatQuest)
                              .Inactive();
    BuildHubArea();
}

}  // namespace qs
