/*
 * Builds what floats over the scene for the pointer and for avatars: tooltips, a speech bubble, a
 * selfie countdown and a ring marker. BuildPointerAids makes one tooltip on a layer of the
 * display, while AddAvatarOverlays gives a player a set of its own on child screens; both get
 * their tooltip from AddTooltip. Everything is built in its resting, unseen state and handed to
 * components, which drive it later through the handles stored in their fields.
 */
#include "campus/Hud.h"
#include "campus/screens/ScreenParts.h"
#include "campus/screens/Screens.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/ui/RectHelpers.h"
#include "player/avatar/GlobalChat.h"
#include "player/avatar/Player.h"
#include "player/camera/Hoverable.h"
#include "player/camera/UISetCursor.h"
#include "screens/chat/UIChatMessage.h"
#include "screens/photo/UISelfieCountdown.h"
#include "screens/widgets/UIBloop.h"
#include "screens/widgets/UIHoverText.h"

namespace qs {
namespace {

UIHoverText& AddTooltip(Ui screen) {
    const Ui box = screen.Column("Tooltip").Pivot({0.5F, -0.5F}).MaxWidth(240).Pad({12, 7}).Gap(2).Centred();
    box.Background(theme::ink, 12).Shadow(6).Hidden();
    auto& tooltip = box.Add<UIHoverText>();
    tooltip.upArrow = AddTail(box, Align::Top, theme::ink).Inactive();
    tooltip.downArrow = AddTail(box, Align::Bottom, theme::ink);
    tooltip.titleText = box.Text(theme::heading.In(Colour::white).Sized(15));
    tooltip.descriptionText = box.Text(theme::caption.In(Colour::Hex(0xC9D2F0)));

    const Ui action = box.Column().Pad({0, 0, 4, 4}).Inactive();
    action.Button("Chat", "chat")
        .Named("Start chat")
        .MinHeight(32)
        .OnClick(tooltip, &UIHoverText::InitiateChat)
        .Add<UISetCursor>();
    // The handle is that of the column and not of the button inside it, so the padding above the
    // button comes and goes with it.
    tooltip.chatButton = action;
    return tooltip;
}

UIChatMessage& AddSpeechBubble(SceneObject& player) {
    const auto screen = Ui::Screen(player.AddChild("Speech"), overheadOrder).PassPointer();
    // As wide as a wrapped line of the chat's longest words, so that none is broken once more inside it.
    const Ui bubble =
        screen.Column("Bubble").Pivot({0.5F, 0}).MinWidth(46).MaxWidth(360).Pad({13, 8}).Centred();
    bubble.Background(theme::surface, 16).Shadow(8);
    AddTail(bubble, Align::Bottom, theme::surface);

    auto& speech = screen.Add<UIChatMessage>();
    speech.chatText = bubble.Text(theme::label);
    speech.animator = AddFade(screen, "Show");
    speech.messageAudio = {"event:/UI/ChatMessage"};
    // Linear between the keys: an input of 15 lies halfway from 5 to 25 and gives 0.85. From 45 on
    // the scale is 0, so a distant bubble is gone altogether.
    speech.scaleAwayFromCamera = Curve<float>({{5, 1}, {25, 0.7F}, {40, 0.55F}, {45, 0}}, Ease::Linear);
    return speech;
}

void AddSelfieCountdown(SceneObject& player) {
    const auto screen = Ui::Screen(player.AddChild("Selfie"), overheadOrder).PassPointer();
    const Ui sign = screen.Box(theme::ink, {40, 40}, theme::round).Pivot({0.5F, 0}).Outline(Colour::white, 2);
    auto& selfie = screen.Add<UISelfieCountdown>();
    selfie.player = player.Get<Player>();
    selfie.selfieCanvas = sign.SwitchedOff();
    selfie.selfieCanvasGroup = sign;
    selfie.indicatorCanvas = sign.Icon("photo_camera", 22, Colour::white);

    // The inset equals the width of the sign's white outline, which therefore stays visible around
    // the red disc.
    const Ui count = sign.Box(theme::danger, {}, theme::round).Fill(2).SwitchedOff();
    selfie.countdownCanvas = count;
    selfie.countdownText = count.Text(theme::title.In(Colour::white));
    // A child of the screen and not of the sign, so it is neither held to 40 by 40 nor switched
    // off along with the sign.
    selfie.flashCanvasGroup = screen.Box(Colour::white).Named("Flash").Fill().Hidden();
}

void BuildBloop() {
    static const MeshPtr ring = MeshBuilder().Sector(0.36F, 0.5F, 0, 360).Disc(0.12F).Build();
    // Grows fast and then settles: at t = 0.5 the ease gives 0.875, so the scale is 0.3 + 0.7 *
    // 0.875 = 0.91.
    const Curve<Vector3> size = [](float t) {
        return Vector3::one * Lerp(0.3F, 1.0F, Eased(Ease::OutCubic, t));
    };
    auto controller = std::make_shared<AnimatorController>();
    // The clips find their target by the name "Ring", which the child added below must keep. Idle
    // holds it at scale zero, so nothing shows between two rings.
    controller->State("Idle", AnimationClip::Once(1).Scale("Ring", Vector3::zero))
        .State("Bloop", AnimationClip::Once(0.6F).Scale("Ring", size).Float("Alpha", {{0.3F, 0.9F}, {1, 0}}))
        .FromAny("Bloop", {When::Trigger("Bloop")}, {.fade = 0})
        .Transition("Bloop", "Idle", {}, {.fade = 0});

    SceneObject& marker = CreateObject("Bloop");
    const MaterialPtr material = Material::Unlit(Colour::clear, {}, Blend::Alpha);
    marker.AddChild("Ring").Add<MeshRenderer>(ring, Materials{material}).castShadows = false;
    // Holds its own share of the material, which this marker uses alone, so fading it touches
    // nothing else that is drawn.
    const auto setAlpha = [material](float alpha) { material->colour = Colour::white.WithAlpha(alpha); };
    marker.Add<Animator>(controller).BindFloat("Alpha", {marker, setAlpha});
    marker.Add<UIBloop>();
}

}  // namespace

void BuildPointerAids() {
    const auto layer = HudLayer("Hover Text");
    layer->sortOrder = tooltipOrder;
    UIHoverText& tooltip = AddTooltip(layer);
    tooltip.object().Add<UIKeepOnScreen>();
    // Over the display, but not over what the one pointed at is saying.
    GiveWayToBubbles(layer, Ui(tooltip.object()));
    BuildBloop();
}

void AddAvatarOverlays(SceneObject& player) {
    player.Get<GlobalChat>().uIChatMessage = AddSpeechBubble(player);
    AddSelfieCountdown(player);

    UIHoverText& tooltip = AddTooltip(Ui::Screen(player.AddChild("Name"), tooltipOrder));
    // Belongs to one avatar and is reached through its Hoverable below, so it must not stand in
    // for the shared tooltip.
    tooltip.singleton = false;
    tooltip.object().Add<UIKeepOnScreen>();  // A pinned one follows a head that walking can take out of view.
    player.FindInChildren<Hoverable>()->overrideUIHoverText = tooltip;
}

}  // namespace qs
