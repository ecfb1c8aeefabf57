/*
 * Lays out the two places where dialogue appears, the notice bubbles in the HUD and the dialogue
 * panel, and hands the widgets to the components that run them. BuildNotice and BuildOption are
 * given to pools as prefabs, so they must set up everything on the bare object they receive. Each
 * notice and the panel own a pool of answers from BuildOptions. The panel is also steered by input
 * actions, which BindNavigation connects to the display.
 */
#include "campus/Hud.h"
#include "campus/npc/NpcScreens.h"
#include "foundation/ui/PlatformSwitches.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/dialogue/UIDialogueDisplay.h"
#include "npc/dialogue/UINotice.h"
#include "player/input/InputActionReference.h"

namespace qs {

namespace {

void BuildOption(SceneObject& root) {
    const Ui holder = Ui(root).AsColumn();
    auto& option = holder.Add<UIDialogueOption>();
    const auto button = holder.Button("Answer", ButtonLook::Secondary)
                            .Named("Answer")
                            .Height(34)
                            .OnClick(option, &UIDialogueOption::SelectOption);
    option.button = button;
    option.dialogueText = button->label;
    // The outline covers the whole button to mark the selected answer. It starts disabled, and it
    // must not block the pointer or it would swallow the clicks meant for the button beneath.
    option.image = button.Box(Colour::clear, {}, theme::round).Outline(theme::accent, 2).Fill();
    option.image->blocksPointer = false;
    option.image->SetEnabled(false);
}

PoolUIDialogueOption& BuildOptions(Ui parent) {
    const Ui group = parent.Column("Answers").Gap(6).Hidden();
    auto& pool = group.Add<PoolUIDialogueOption>();
    // Every notice has a pool of its own and so does the panel, so no single one may stand for
    // them all.
    pool.singleton = false;
    pool.opPrefab = BuildOption;
    pool.optionsCanvasGroup = group.Group();
    return pool;
}

/// The root's lower padding lifts the bubble clear of the speaker's head.
void BuildNotice(SceneObject& root) {
    // The pivot is the middle of the lower edge, so a bubble with more text grows upwards from its
    // anchor.
    const Ui frame = Ui(root).AsRow().Pad({8, 8, 8, 34}).Pivot({0.5F, 0});
    auto& notice = frame.Add<UINotice>();
    notice.canvasGroup = frame.Group();
    // A notice starts out invisible, and stays so until its alpha is raised.
    notice.canvasGroup->alpha = 0;
    notice.layoutElement = frame;
    notice.targetColour = theme::success;

    auto& phone = frame.Add<UINPCChatMobile>();
    phone.horizontalLayoutGroup = root.Get<StackLayout>();
    auto& platform = frame.Add<UIPlatformActivate>();
    platform.validPlatforms = {Platform::Android, Platform::IOS};
    // On the two phone platforms this changes the padding of the row. It needs the layout taken
    // from the root above, which is why AsRow comes first.
    platform.OnValid.Join(phone, &UINPCChatMobile::SetMobilePadding);

    const auto bubble = frame.Pressable("Notice").Pad({14, 12, 10, 10}).Gap(6).MinWidth(190).MaxWidth(320);
    // A click anywhere on the bubble begins the fade. The links and answers inside are buttons
    // with handlers of their own.
    bubble.Background(theme::surface, theme::cardRadius).Shadow().OnClick(notice, [&notice] {
        notice.InitWaitForFade();
    });
    // The text has to stay readable at full strength when the bubble cannot be clicked.
    bubble->dimsWhenInert = false;
    notice.button = bubble;
    const auto tail =
        bubble.Box(theme::surface, {16, 16}, 3).Anchor(Align::Bottom, {0, -7}).Pivot({0.5F, 0.5F});
    // A square of 16 turned by 45 degrees reaches 8 * 1.41, about 11.3, from its centre. With the
    // centre 1 above the bubble's lower edge, roughly 10 shows as a point, well within the padding
    // of 34.
    tail.rect().anchoredPosition = {0, 1};
    tail.object().SetLocalRotation(Quaternion::Euler({0, 0, 45}));

    const Ui head = bubble.Row().Gap(6).Height(30);
    notice.nameText = head.Text(theme::heading.Sized(16).In(theme::accentInk)).OneLine().Grow();
    notice.videoLinkGO = head.IconButton("play_arrow", ButtonLook::Secondary, 30)
                             .Named("Intro video")
                             .OnClick(notice, &UINotice::IntroVideoLink);
    notice.hyperlinkButton = head.IconButton("open_in_new", ButtonLook::Secondary, 30)
                                 .Named("Notice link")
                                 .OnClick(notice, &UINotice::OpenURL);

    const Ui dial = head.Child("Dial").Size(26, 26);
    notice.radialImage = dial.Ring(26, theme::muted);
    dial.Icon("chevron_right", 20);
    // Made last and as large as the ring, the tick covers both the ring and the arrow when it is
    // shown.
    const auto mark = dial.Box(theme::success, {26, 26}, theme::round);
    mark.Icon("check", 18, Colour::white);
    notice.acknowledgedGO = mark;

    notice.chatText = bubble.Text(theme::body.Sized(15)).Rich();
    notice.poolUIDialogueOptions = BuildOptions(bubble);
}

/// Steers the display with the avatar's own controls, which are idle while a screen is open.
void BindNavigation(UIDialogueDisplay& display) {
    InputAction& move = *InputActionReference{"General", "MoveAxis"}.Resolve();
    move.OnPerformed.Join(display, [&display](const InputContext& input) {
        // Small or mostly sideways movement is ignored: 0.4 does nothing, while 0.8 and -0.8 pass
        // on, and the sign tells the display which way to go.
        if (std::abs(input.value.y) > 0.5F) display.SelectNextOption(input.value.y);
    });
    move.Enable();
    InputAction& submit = *InputActionReference{"General", "Jump"}.Resolve();
    submit.OnPerformed.Join(display, &UIDialogueDisplay::Submit);
    submit.Enable();
}

}  // namespace

void BuildDialogueNotices() {
    const Ui layer = HudLayer("Notices");
    auto& pool = layer.Child("Idle notices").Add<POOL_UINotice>();
    // The pool sits on a child of its own, apart from the layer that is the parent for notices on
    // show.
    pool.opPrefab = BuildNotice;
    auto& manager = layer.Add<NoticeManager>();
    manager.chatMessageSpawnParent = layer;
    manager.poolUINotice = pool;
}

void BuildDialogueDisplay() {
    const Ui screen = ScreenLayer("Dialogue");
    const auto layer = screen.Layer("Dialogue panel")
                           .SwitchedOff()
                           .Background(theme::scrim.WithAlpha(0.25F))
                           .Pad(theme::margin)
                           .Aligned(Align::Bottom);
    // The display goes on the screen and not on the panel, which starts switched off, so the
    // component is not switched off along with what it shows.
    auto& display = screen.Add<UIDialogueDisplay>();
    display.dialogueCanvas = layer;

    const Ui card = layer.Card().Width(480);
    const Ui head = card.Row().Gap(theme::gapLarge);
    head.Box(theme::accentSoft, {36, 36}, theme::round).Icon("forum", 20, theme::accentInk);
    display.dialogueNameText = head.Text(theme::heading).Grow();
    display.dialogueText = card.Text(theme::body.Sized(15)).Aligned(Align::TopLeft).MinHeight(42);
    display.poolUIDialogueOption = BuildOptions(card);
    display.dialogueButton = card.Button("Continue", display, &UIDialogueDisplay::Continue);
    // Comes last, so that the display has its widgets before any input can reach it.
    BindNavigation(display);
}

}  // namespace qs
