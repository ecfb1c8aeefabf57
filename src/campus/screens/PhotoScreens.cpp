/*
 * Builds photo mode: a camera rig, a viewfinder with its controls and a card that shows the
 * picture taken. BuildPhotoMode reads a setting and builds either the full or the simple mode on
 * the same layer. Both share the rig, viewfinder and card, which are wired to PhotoModeBase, and
 * then add what differs, such as how a picture is saved. The mode's events drive the widgets, and
 * the buttons call back into the mode.
 */
#include "campus/Hud.h"
#include "campus/screens/ScreenParts.h"
#include "engine/animation/Animator.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "foundation/ui/OrientationSwitches.h"
#include "foundation/ui/UIMainCanvas.h"
#include "screens/photo/UIDeactivateForPhotoMode.h"
#include "screens/photo/UIPhotoModeBackup.h"
#include "screens/widgets/UIRepeatButton.h"

namespace qs {
namespace {

using Step = void (PhotoModeBase::*)();

// Four round keys sit at the middles of the edges of a 108 pad. The centres of two neighbours are
// (108 - 38) / 2 = 35 apart both ways, about 49 in a straight line, so keys 38 across do not
// touch.
constexpr float keySize = 38;
constexpr const char* notSaved = "Not saved in the album: it could not be sent. Save or share it to keep it.";

// Makes the camera and its blur volumes under one root that starts inactive, so none of it takes
// part until the mode switches cameraRoot on. The avatar is looked at from the root's own origin.
void BuildRig(PhotoModeBase& mode) {
    SceneObject& root = CreateObject("Photo Rig");
    root.SetActive(false);
    mode.cameraRoot = root;

    // Turned about, so that the camera starts in front of the avatar.
    SceneObject& arm = root.AddChild("Arm");
    arm.SetLocalRotation(Quaternion::Yaw(180));
    // The arm's half turn carries the local z of -2.6 to +2.6 in the rig and makes the camera look
    // back towards the rig's origin.
    SceneObject& lens = arm.AddChild("Photo Camera", {0, 0.85F, -2.6F});
    lens.tag = Camera::mainTag;
    mode.camera = lens.Add<Camera>();
    mode.camera->nearPlane = 0.05F;

    SceneObject& focus = root.AddChild("Depth of Field");
    focus.SetActive(false);
    focus.Add<PostVolume>().depthOfField = {.focusDistance = 0.5F, .sharpRange = 2};
    mode.dofPP = focus;
    // A child of the first volume, so it is active only while that one is. Switching the parent
    // off ends both kinds of blur.
    mode.dofPPLong = focus.AddChild("Long").Add<PostVolume>();
    mode.dofPPLong->depthOfField = {.focusDistance = 6, .sharpRange = 3};
}

/// A frame in the event's colour and its caption, which both stay in the picture.
void AddBranding(Ui screen, PhotoModeBase& mode) {
    // Reaches 12 beyond the screen on each side. The thin line inside it is inset by 24, which
    // puts it 12 within the screen's edge.
    const auto frame = screen.Box(Colour::clear, {}, 30).Named("Branding").Fill(-12).PassPointer();
    frame.Box(Colour::clear, {}, 8).Fill(24).Outline(Colour::white.WithAlpha(0.85F), 2);
    const Ui caption = screen.Pill("Caption").Anchor(Align::TopLeft, {24, 24}).MaxWidth(230).PassPointer();
    const auto icon = caption.Icon("school");
    const auto text = caption.Text(theme::heading.Sized(16));
    mode.brandingHastag = text;

    mode.OnSetBrandingEnabled.Join(frame.object(), &SceneObject::SetActive);
    mode.OnSetBrandingColour.Join(*frame, [=](Colour colour) {
        // Made opaque first, so that the colour chosen for text and icon suits the background that
        // is really drawn, whatever alpha the event carries.
        const Colour solid = colour.WithAlpha(1);
        frame.Outline(solid, 20);
        caption.Background(solid, theme::cardRadius);
        icon->colour = text->colour = theme::TextOn(solid);
    });
}

// Takes a step of the base class, so the same keys serve both modes. The step hangs on the repeat
// button's onStep and not on a click.
void AddKey(Ui pad, PhotoModeBase& mode, Align place, const char* icon, const char* name, Step step) {
    const Ui key = pad.Box(theme::glass, {keySize, keySize}, theme::round).Named(name).Anchor(place);
    key.Icon(icon, 24, Colour::white);
    key.Add<UIRepeatButton>().onStep.Join(mode, step);
}

void AddShutter(Ui controls, PhotoModeBase& mode) {
    const Ui ring = controls.Box(Colour::clear, {82, 82}, theme::round).Outline(Colour::white, 4);
    // The ring is 82 across and the button 66, which leaves 8 on each side, 4 of them for the
    // ring's outline.
    const auto shutter =
        ring.Anchor(Align::Bottom, {0, 36}).IconButton("photo_camera", ButtonLook::Floating, 66);
    shutter.Named("Take photo").OnClick(mode, &PhotoModeBase::TakeSnapShot);
    shutter.OnClick(mode, Sound("event:/UI/Countdown"));
    mode.cameraSnapImage = shutter;
    mode.cameraIcon = shutter->icon;
    // Starts inactive in the same place as the icon. The mode gets handles to both, and the two
    // colours below, to tell a running countdown from a resting shutter.
    mode.cameraCountdownText =
        shutter.Text(theme::display.In(Colour::white)).Anchor(Align::Centre).Inactive();
    mode.cameraCountingColour = theme::danger;
    mode.cameraNotCountingColour = theme::surface;
}

/// Gives the column of round buttons at the top right.
Ui AddViewfinder(Ui screen, PhotoModeBase& mode) {
    const auto finder = screen.Layer("Viewfinder").SwitchedOff();
    mode.onPhotoModeActive.Join(mode, [finder] { finder->SetEnabled(true); });
    mode.offPhotoModeActive.Join(mode, [finder] { finder->SetEnabled(false); });
    // Put on the finder and not on the controls, because the controls are switched off while a
    // picture is taken and the branding has to stay.
    AddBranding(finder, mode);

    const auto controls = finder.Layer("Controls");
    // The two events must stay a pair: begin takes the controls out of the picture, and without
    // end they would not come back.
    mode.onTakePhotoBegin.Join(mode, [controls] { controls->SetEnabled(false); });
    mode.onTakePhotoEnd.Join(mode, [controls] { controls->SetEnabled(true); });
    mode.onTakePhotoEnd.Join(mode, Sound("event:/UI/Shutter"));
    AddShutter(controls, mode);

    const Ui move = controls.Child("Move").Size(108, 108).Anchor(Align::BottomLeft, {24, 24});
    AddKey(move, mode, Align::Top, "expand_less", "Tilt up", &PhotoModeBase::TiltUp);
    AddKey(move, mode, Align::Bottom, "expand_more", "Tilt down", &PhotoModeBase::TiltDown);
    AddKey(move, mode, Align::Left, "chevron_left", "Orbit left", &PhotoModeBase::OrbitLeft);
    AddKey(move, mode, Align::Right, "chevron_right", "Orbit right", &PhotoModeBase::OrbitRight);
    const Ui aim = controls.Child("Aim").Size(108, 108).Anchor(Align::BottomRight, {24, 24});
    AddKey(aim, mode, Align::Top, "zoom_in", "Zoom in", &PhotoModeBase::ZoomIn);
    AddKey(aim, mode, Align::Bottom, "zoom_out", "Zoom out", &PhotoModeBase::ZoomOut);
    AddKey(aim, mode, Align::Left, "undo", "Turn left", &PhotoModeBase::TiltLeft);
    AddKey(aim, mode, Align::Right, "redo", "Turn right", &PhotoModeBase::TiltRight);

    const Ui tools = controls.Column("Tools").Anchor(Align::TopRight, {24, 24});
    tools.IconButton("close", ButtonLook::Floating, 44)
        .Named("Leave photo mode")
        .OnClick(mode, &PhotoModeBase::PhotoModeInactive);
    tools.IconButton("blur_on", ButtonLook::Floating, 44)
        .Named("Blur")
        .OnClick(mode, &PhotoModeBase::ToggleDoF);
    // Handed back so that a mode can add a button of its own below these two, as the full mode
    // does to flip the camera.
    return tools;
}

// What the two modes must finish for themselves: each keeps the modal in a different field and
// joins its own method to the save button. The full mode also lays a message over the picture.
struct ResultCard {
    UiOf<Canvas> modal;
    Ui picture;
    UiOf<Button> save;
};

// Builds the card with closing and sharing wired to the base class. The save button gets no
// listener here, so a caller has to join one.
ResultCard AddResult(Ui screen, PhotoModeBase& mode) {
    const auto modal = screen.Modal("Photo", 560);
    modal.Header("Nice shot!", "photo_camera")
        .IconButton("close")
        .Named("Close photo")
        .OnClick(mode, &PhotoModeBase::ClosePhotoCaptureResult);

    const Ui mount = modal.Box(theme::sunken, {}, theme::radius);
    mode.captureResultRawImage = mount.Image().Fill().Radius(theme::radius);
    // The image fills the mount, so the mount's height alone sets the picture's: 292 in landscape
    // and 470 in portrait.
    auto& orientation = mount.Add<UIScreenOrientationEvent>();
    orientation.onLandscape.Join(mode, [mount] { mount.Height(292); });
    orientation.onPortrait.Join(mode, [mount] { mount.Height(470); });
    mode.notSavedNotice = modal.Text(notSaved, theme::label.In(theme::danger)).Inactive().object();

    const Ui buttons = modal.Row();
    const auto save = buttons.Button("Save", "save_alt", ButtonLook::Secondary).Grow();
    buttons.Button("Share", "share").Grow().OnClick(mode, &PhotoModeBase::SharePhoto);

    const Settings& settings = Service<Settings>();
    // The settings are read once, while the card is built, so a later change to them adds or
    // removes no button.
    if (!settings.Text("sharing.media_host").empty()) {
        buttons.IconButton("cloud_upload", ButtonLook::Secondary)
            .Named("Post picture")
            .OnClick(mode, &PhotoModeBase::ShareToTwitter);
    }
    // Needs both values: with a host but an empty app id the button is left out.
    if (!settings.Text("sharing.feed_host").empty() && !settings.Text("sharing.feed_app_id").empty()) {
        buttons.IconButton("rss_feed", ButtonLook::Secondary)
            .Named("Post to feed")
            .OnClick(mode, &PhotoModeBase::ShareFacebookButton);
    }
    return {modal, mount, save};
}

// Gives a listener that looks the main canvas up when it runs, not when it is joined. It switches
// the canvas component and leaves the object itself active.
Action ShowHud(bool shown) {
    return [shown] { UIMainCanvas::Instance()->object().Get<Canvas>().SetEnabled(shown); };
}

void BuildFullMode(Ui screen) {
    auto& mode = screen.Add<UIPhotoMode>();
    BuildRig(mode);
    AddViewfinder(screen, mode)
        .IconButton("switch_camera", ButtonLook::Floating, 44)
        .Named("Flip camera")
        .OnClick(mode, &UIPhotoMode::ToggleCamOrientation);

    const ResultCard result = AddResult(screen, mode);
    mode.captureResultCanvas = result.modal;
    result.save.OnClick(mode, &UIPhotoMode::SaveToGallery);
    // A child of the picture, so it lies over its lower edge and takes no room in the card's
    // column.
    const Ui message = result.picture.Pill().Anchor(Align::Bottom, {0, 14}).Hidden();
    mode.imageSavedScreen = message;
    mode.saveResultText = message.Text(theme::label.In(Colour::white));

    // The full mode hides the display through this relay's events, where the simple mode joins the
    // same listeners to its own.
    auto& relay = screen.Add<UIDeactivateForPhotoMode>();
    relay.photoModeActive.Join(relay, ShowHud(false));
    relay.photoModeInactive.Join(relay, ShowHud(true));
}

void BuildSimpleMode(Ui screen) {
    auto& mode = screen.Add<UIPhotoModeBackup>();
    BuildRig(mode);
    AddViewfinder(screen, mode);
    mode.onPhotoModeActive.Join(mode, ShowHud(false));
    mode.offPhotoModeActive.Join(mode, ShowHud(true));

    const ResultCard result = AddResult(screen, mode);
    result.save.OnClick(mode, &UIPhotoModeBackup::SavePhotoToGallery);
    mode.captureResultPopupMenu = result.modal;

    auto controller = std::make_shared<AnimatorController>();
    // Shown keeps alpha at 1 for its whole clip, so there is no ramp in the clip as there is in
    // AddFade. Hidden has no clip.
    controller->State("Hidden")
        .State("Shown", AnimationClip::Once(1).Float("Alpha", 1.0F))
        .FromAny("Shown", {When::Trigger("Show")})
        .FromAny("Hidden", {When::Trigger("Hide")});
    CanvasGroup& group = result.modal.Group();
    // Set by hand, because no state has written an alpha before the first Show.
    group.alpha = 0;
    const auto setAlpha = [&group](float alpha) { group.alpha = alpha; };
    result.modal.Add<Animator>(controller).BindFloat("Alpha", {group, setAlpha});
}

}  // namespace

void BuildPhotoMode() {
    const Ui screen = ScreenLayer("Photo Mode", photoOrder);
    if (Service<Settings>().Bool("photos.simple_mode")) return BuildSimpleMode(screen);
    BuildFullMode(screen);
}

}  // namespace qs
