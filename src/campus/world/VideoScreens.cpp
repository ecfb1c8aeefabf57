/*
 * Builds the two live stream screens with the controls for watching them, and the video layer for
 * an idle kiosk. BuildVideoScreens makes the controls once and passes them to both screens.
 * Pressing a screen's target starts its ViewVideo and switches on a camera of its own; when the
 * viewing ends, an event switches that camera off again. AddVideoPanel makes the picture and its
 * sound, and can be used for other panels too.
 */
#include "campus/world/VideoScreens.h"

#include "campus/GroundPlan.h"
#include "campus/Hud.h"
#include "campus/world/Props.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/ui/UIMainCanvas.h"
#include "player/camera/Hoverable.h"
#include "world/interactables/Interactable.h"
#include "world/media/UIPromotionalVideo.h"
#include "world/media/UIViewVideo.h"
#include "world/media/ViewVideo.h"

namespace qs {
namespace {

// The viewing distances in BuildScreen are worked out from this angle as well, so both change
// together.
constexpr float lensDegrees = 50;

/// Opens the lens on a narrow screen, so that the whole width of the picture stays in view.
class FitWidth : public Component {
private:
    void OnLateFrame() override {
        // A screen of 16:9 or wider gives 1 and keeps 50 degrees. At 4:3 it gives 1.33, and the
        // lens opens to about 64 degrees. Worked out every frame, so a resized window is followed.
        const float tooNarrow = std::max(16.0F / 9 * Screen::Size().y / Screen::Size().x, 1.0F);
        object().Get<Camera>().fieldOfView =
            2 * Degrees(std::atan(std::tan(Radians(lensDegrees / 2)) * tooNarrow));
    }
};

// What a screen needs from the controls, which exist once for both screens.
struct Controls {
    Ref<CanvasGroup> group;
    Ref<Button> nextView;
};

Controls BuildControls() {
    Ui screen = ScreenLayer("Video viewing");
    auto& viewer = screen.Add<UIViewVideo>();
    // Only this inner layer is switched on and off. The viewer sits on its parent, so it stays
    // active and can show the layer again.
    Ui layer = screen.Layer("Controls").Background(Colour::clear).Inactive();
    Ui bar = layer.Row().Anchor(Align::Bottom, {0, theme::margin});
    const auto nextView = bar.Button("Change view", "switch_video", ButtonLook::Floating);
    bar.Button("Leave", "close", ButtonLook::Floating).OnClick(viewer, &UIViewVideo::ExitViewingVideo);
    viewer.onInteractActive.Join(viewer, [layer] { layer.object().SetActive(true); });
    viewer.onInteractInactive.Join(viewer, [layer] { layer.object().SetActive(false); });

    // The HUD's canvas must exist by now, since its instance is used without a test.
    UIMainCanvas& hud = *UIMainCanvas::Instance();
    auto& hider = hud.object().Add<UIDeactivateForVideoMode>();
    hider.videoModeActive.Join(hud, [&hud] { hud.SetActive(false); });
    hider.videoModeInactive.Join(hud, [&hud] { hud.SetActive(true); });
    return {bar.Group(), nextView};
}

void AddLiveSign(ViewVideo& view, Vector2 size) {
    // Near the left end and just above the picture, whose top edge is at 0.5 of the height. The
    // negative z puts it on the side from which the screen is read.
    SceneObject& sign = view.object().AddChild("Live sign", {-size.x * 0.44F, size.y * 0.55F, -0.12F});
    Ui::World(sign, size.y * 0.003F)
        .Pill()
        .Background(theme::danger, theme::round)
        .Text("ON TODAY", theme::label.In(Colour::white));
    // Hidden until the event reports that something is live; the event's value is passed straight
    // to SetActive.
    sign.SetActive(false);
    view.OnEventLiveUpdated.Join(sign, &SceneObject::SetActive);
}

void BuildScreen(const char* name, const plan::Spot& spot, Vector2 size, float soundRange,
                 const Controls& controls) {
    SceneObject& screen = CreateObject(name);
    screen.SetPosition(spot.position);
    screen.SetRotation(spot.ToPose().rotation);
    auto& view = screen.Add<ViewVideo>();
    view.videoPlayer = AddVideoPanel(screen, size, soundRange);
    view.videoAudioSource = view.videoPlayer->audioSource;
    view.OnStreamURLUpdated.Join(*view.videoPlayer, &VideoPlayer::SetUrl);
    view.exitButtonCG = controls.group;
    AddLiveSign(view, size);

    // The picture alone, from among the audience, and from the side.
    const float filling = size.y / 2 / std::tan(Radians(lensDegrees / 2));
    view.posRots = {{{0, 0, -filling}},
                    {{0, size.y * 0.12F, -filling * 2.3F}, {9, 0, 0}},
                    {{size.x * 0.55F, -size.y * 0.15F, -filling * 1.4F}, {-3, -31, 0}}};
    SceneObject& lens = screen.AddChild("Viewing camera");
    // Starts off, so that this camera doesn't take over the view before somebody watches.
    lens.SetActive(false);
    lens.Add<Camera>();
    lens.Add<FitWidth>();
    view.cameraTransform = lens;
    view.OnInteractInactive.Join(lens, [&lens] { lens.SetActive(false); });
    // Both screens listen to the same button. Without the test, one press would also change the
    // view of the screen that nobody is watching.
    controls.nextView->onClick.Join(view, [&view] {
        if (view.viewing) view.ChangeViewingMode();
    });

    // The avatar walks towards the floor before the screen, and need not come close.
    SceneObject& seat = screen.AddChild("Seat", {0, -spot.position.y, -size.x});
    // The target belongs to the seat but is moved up to the picture, so a click on the picture
    // uses the seat. The negative foot centres the box on it.
    SceneObject& target = AddPointerTarget(seat, {size.x, size.y, 0.3F}, -size.y / 2);
    target.SetPosition(spot.position);
    AddLabel(seat, "Live stream", "Watch in full screen.", 0);
    // Replaces the offset that AddLabel has just set, so that the tooltip appears at the screen
    // and not at the seat.
    seat.Get<Hoverable>().hoverOffset = spot.position - seat.Position();
    auto& use = seat.Add<Interactable_Event>();
    use.interactionRadius = size.x;
    use.OnSuccess.Join(view, [&view, &lens] {
        view.OnInteract();
        lens.SetActive(true);
    });
}

}  // namespace

VideoPlayer& AddVideoPanel(SceneObject& object, Vector2 size, float soundRange) {
    auto& player = object.Add<VideoPlayer>();
    player.audioSource = object.Add<AudioSource>();
    player.audioSource->spatialBlend = 1;
    player.audioSource->range = soundRange;
    // Unlit, so the campus lighting doesn't change the video's colours. The player's target
    // texture is shown directly.
    const Materials picture{Material::Unlit(Colour::white, player.targetTexture)};
    object.Add<MeshRenderer>(MeshBuilder().Panel(size).Build(), picture).castShadows = false;
    return player;
}

void BuildVideoScreens() {
    const Controls controls = BuildControls();
    BuildScreen("Stage screen", plan::stageScreen, plan::stageScreenSize, 36, controls);
    BuildScreen("Auditorium screen", plan::auditoriumScreen, plan::auditoriumScreenSize, 18, controls);
}

void BuildPromotionalVideo() {
    // One below the fader, so that a fade still covers this layer.
    Ui screen = ScreenLayer("Promotional video", faderOrder - 1);
    auto& promotion = screen.Add<UIPromotionalVideo>();
    auto& player = screen.Add<VideoPlayer>();
    player.loop = true;
    player.audioSource = screen.Add<AudioSource>();
    promotion.videoPlayer = player;

    // While it can be seen it also takes the press that dismisses it.
    Ui cover = screen.Child("Cover").Fill().Background(Colour::black);
    // Starts invisible. The promotion gets this group, and its alpha governs the video and the
    // text together.
    cover.Group().alpha = 0;
    promotion.canvasGroup = cover.Group();
    cover.Image(player.targetTexture).Fill();
    cover.Pill()
        .Anchor(Align::Top, {0, 28})
        .Text("Touch anywhere to explore Larkmoor", theme::heading.In(Colour::white));
}

}  // namespace qs
