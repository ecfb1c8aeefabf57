/*
 * Builds the screens that report the connection and the player's points: a cover with the logo, a
 * failure dialog, a toast, a pill of network figures, and pools of pop-ups and star bursts. The
 * builders make the widgets and hand them to components through public fields; after that, the
 * components and static events such as OnClientAttemptingToConnect drive them. The cover and the
 * failure dialog share one animator controller for their loading dots. It finds the dots by name,
 * so the names in the clips and on the widgets must agree.
 */
#include "campus/Hud.h"
#include "campus/Scenes.h"
#include "campus/foundation/Foundation.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/CannotConnect.h"
#include "foundation/network/ConnectionDisplays.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/Faction.h"
#include "foundation/profile/XPManager.h"
#include "foundation/services/LoadingScreen.h"
#include "foundation/ui/UIErrorDisplay.h"
#include "foundation/ui/UIValueUpdated.h"
#include "player/avatar/Player.h"

namespace qs {
namespace {

constexpr Colour night = Colour::Hex(0x1E2440);
constexpr Colour mist = Colour::Hex(0xC9D2F0);

// Wraps the index, so facultyCount gives Faction(0) again. The index must not be negative, as %
// would keep its sign.
Colour FacultyColour(int index) { return ProfileDataExtensions::GetColour(Faction(index % facultyCount)); }

AnimatorControllerPtr LoadingDotsController() {
    auto bounce = AnimationClip::Loop(1.2F);
    auto rest = AnimationClip::Loop(1);
    for (int dot = 0; dot < facultyCount; ++dot) {
        // The phase grows by 0.15 a dot, so dot 2 runs 0.3 out of step with dot 0 and the row
        // ripples. The lambda copies the number, as a reference would dangle once the loop is
        // over.
        const auto size = [dot](float t) {
            return Vector3::one * (0.8F + 0.35F * Wave(t, 1, float(dot) * 0.15F));
        };
        bounce.Scale(Format("Dot{}", dot), size);
        rest.Scale(Format("Dot{}", dot), Vector3::one * 0.7F);
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Loading", bounce).State("NotLoading", rest);
    controller->FromAny("Loading", {When::Trigger("Loading")})
        .FromAny("NotLoading", {When::Trigger("NotLoading")});
    return controller;
}

// The controller is built on the first call and then shared, while the Animator is new for each
// row, so one row can rest as another bounces. It is returned for callers that need to set the
// "Loading" and "NotLoading" triggers.
Animator& AddLoadingDots(Ui parent) {
    static const AnimatorControllerPtr controller = LoadingDotsController();
    const Ui dots = parent.Row("Dots").Centred().Height(24);
    for (int dot = 0; dot < facultyCount; ++dot)
        dots.Box(FacultyColour(dot), {14, 14}, theme::round).Named(Format("Dot{}", dot));
    return dots.Add<Animator>(controller);
}

/// Covers the campus from the start, and from each retry, until the player is in it.
void BuildIntro() {
    const auto screen = ScreenLayer("Intro", introOrder);
    SceneObject& cover = screen.Child("Cover").Fill().Background(night).object();
    const Ui column = Ui(cover).Column().Anchor(Align::Centre).Width(380).Gap(theme::gapLarge).Centred();
    AddLogo(column);
    AddLoadingDots(column);

    const auto notice = column.Text(theme::body.In(mist).Sized(16)).Rich().Centred().Width(380);
    // Sits on the layer and not on the cover, so hiding the cover leaves this component's object
    // active.
    auto& queue = screen.Add<UIConnectionQueueDisplay>();
    queue.queueText = notice;

    const auto show = [&cover, &queue] {
        cover.SetActive(true);
        queue.SetEnabled(true);
        queue.queueText->text = "Opening the gates...";
    };
    // The first showing is made by hand, before any event arrives. Each later attempt repeats it,
    // which also puts the opening words back in the text.
    show();
    QSNetworkManager::OnClientAttemptingToConnect.Join(cover, show);
    Player::OnLocalPlayerConnected.Join(cover, [&cover] { cover.SetActive(false); });
}

/// Offered only when the login has failed, and never on a kiosk, which has no title screen.
void AddWayBack(Ui modal) {
    const auto button = modal.Button("Back to the start", "home", ButtonLook::Secondary);
    auto& title = button.Add<LoadScene>();
    title.sceneIndex = openingSceneIndex;
    button.OnClick(title, &LoadScene::LoadTheScene);
    // Judged afresh at each failure, since the profile may have loaded between two attempts.
    // Either a profile or kiosk mode is enough to hide the button.
    QSNetworkManager::OnClientFailedToConnect.Join(modal.object(), [button] {
        button.object().SetActive(!AccountManager::profileData && !QSNetworkManager::kioskMode);
    });
}

void BuildCannotConnect() {
    const auto modal =
        ScreenLayer("Cannot Connect", cannotConnectOrder).Modal("Cannot Connect", 360).Hidden();
    auto& overlay = modal.Add<CannotConnect>();
    overlay.canvasGroup = modal.Group();
    overlay.sceneIndex = campusSceneIndex;
    overlay.failedTitle = "Cannot connect";
    overlay.failedText = "The campus is out of reach just now. Check your connection, then try again.";
    overlay.failedIcon = "cloud_off";
    // The header is built from the title and icon set above, so those must come first. It has to
    // contain children named "Title" and "Icon", because the lookups are dereferenced at once.
    const SceneObject& header = modal.Header(overlay.failedTitle, overlay.failedIcon).object();
    overlay.titleText = header.FindChild("Title")->Get<Text>();
    overlay.icon = header.FindChild("Icon")->Get<Image>();
    overlay.messageText = modal.Text(overlay.failedText);
    overlay.loadingDotsAnimator = AddLoadingDots(modal.Content());
    modal.Button("Try again", "refresh").OnClick(overlay, &CannotConnect::LoadScene);
    AddWayBack(modal);
}

void BuildToast() {
    const Ui toast = ScreenLayer("Toast", theme::toastOrder)
                         .Pill("Toast")
                         .Anchor(Align::Top, {0, 72})
                         .MaxWidth(380)
                         .Hidden();
    toast.Icon("info", theme::iconSize, theme::gold);
    auto& display = toast.Add<UIErrorDisplay>();
    display.canvasGroup = toast.Group();
    display.errorText = toast.Text(theme::label.In(Colour::white));
}

void BuildNetworkStats() {
    constexpr TextStyle style = theme::caption.In(Colour::white).Sized(11);
    const auto layer = HudLayer("Network Stats");
    const Ui pill =
        layer.Pill().Anchor(Align::TopRight, {theme::margin, 64}).Pad({8, 3}).Gap(4).PassPointer();
    GiveWayToBoards(layer, pill);
    auto& stats = pill.Add<UINetworkStats>();
    pill.Icon("people", 13, Colour::white);
    stats.playerCountText = pill.Text("0", style);
    pill.Icon("wifi", 13, Colour::white);
    stats.pingText = pill.Text("0 ms", style);
}

// Serves as the pool's recipe for one pop-up. BuildXPEffects stores the function without calling
// it, so it must set up everything from the bare root it is given.
void BuildValuePopUp(SceneObject& root) {
    const Ui pill = Ui(root).AsRow().Pad({12, 5}).Background(theme::success, theme::round).PassPointer();
    auto& popUp = pill.Add<UIValueUpdated>();
    popUp.canvasGroup = pill.Group();
    popUp.bgImage = pill;
    popUp.positiveColour = theme::success;
    popUp.text = pill.Text(theme::heading.In(Colour::white));
}

void BuildXPBurst(SceneObject& root) {
    root.SetLocalPosition({0, 0.9F, 0});
    root.Add<ParticleSystem>(ParticleStyle{.stamp = Stamp::Star,
                                           .colours = {theme::gold, Colour::white},
                                           .burst = 18,
                                           .area = {0.7F, 0.6F, 0.7F},
                                           .gravity = -1.5F,
                                           .drag = 1,
                                           .spin = 200});
    root.Add<XPParticles>();
}

void BuildXPEffects() {
    ScreenLayer("Value Pop-ups", theme::toastOrder).Add<POOL_UIValueUpdated>().opPrefab = BuildValuePopUp;
    SceneObject& object = CreateObject("XP Manager");
    // The pool is added before the manager, which takes a reference to it.
    auto& pool = object.Add<POOL_XPParticles>();
    pool.opPrefab = BuildXPBurst;
    object.Add<XPManager>().poolXPParticles = pool;
}

}  // namespace

void AddLogo(Ui parent) {
    constexpr std::array icons{"memory", "videocam", "brush", "gesture"};
    const Ui tiles = parent.Row("Mark").Centred().Gap(6);
    // The icons are indexed by faculty, so facultyCount must not exceed their four entries. The
    // tiles tilt in turn: faculty 0 by 6 degrees, faculty 1 by -6.
    for (int faculty = 0; faculty < facultyCount; ++faculty) {
        const auto tile = tiles.Box(FacultyColour(faculty), {44, 44}, 12);
        tile.Icon(icons[faculty], 26, Colour::white).Anchor(Align::Centre);
        tile.object().SetLocalRotation(Quaternion::Euler({0, 0, faculty % 2 ? -6.0F : 6.0F}));
    }
    parent.Text("Quarrystone", theme::display.In(Colour::white).Sized(46)).Centred();
    parent.Text("The Larkmoor open day", theme::heading.In(theme::gold)).Centred();
}

// Meant for one call per scene: a second would build every screen again and join the events twice.
void BuildFoundationScreens() {
    BuildIntro();
    BuildCannotConnect();
    BuildToast();
    BuildNetworkStats();
    BuildXPEffects();
}

}  // namespace qs
