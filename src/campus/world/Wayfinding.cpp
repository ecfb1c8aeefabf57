/*
 * Builds what helps a visitor find the way: the map's levels, the marker at the chosen
 * destination, the map panel, and the corner with compass, landmark strip and place name.
 * BuildWayfinding makes the world's objects first and the HUD after them. The landmarks table
 * feeds both the icons on the map and the dots on the strip. CompassGraph ties the HUD together:
 * it receives the rose, the needle, the strip and the avatar's pin from the functions that build
 * them.
 */
#include "campus/world/Wayfinding.h"

#include "campus/GroundPlan.h"
#include "campus/Hud.h"
#include "campus/world/CompassGraph.h"
#include "campus/world/Effects.h"
#include "campus/world/MapPictures.h"
#include "campus/world/Paints.h"
#include "campus/world/Panels.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "player/actions/UICharacterActions.h"
#include "player/camera/LookAtY.h"
#include "world/map/Map.h"
#include "world/map/MapLocator.h"
#include "world/map/MapSampler.h"
#include "world/map/UIMapLocator.h"
#include "world/map/UIPointsOfInterest.h"

namespace qs {
namespace {

struct Landmark {
    plan::Place place;
    const char* icon;
};

// The strip finds a dot's icon by its index here, and the points of interest are created in the
// same order. A new landmark needs only a new row.
constexpr Landmark landmarks[] = {
    {plan::hub, "school"},
    {plan::buildingA, "local_cafe"},
    {plan::buildingB, "movie"},
    {plan::stage, "live_tv"},
    {plan::hallOfFame, "emoji_events"},
    {plan::skatePark, "skateboarding"},
    {plan::pond, "waves"},
    {plan::grove, "park"},
    {plan::grotto, "terrain"},
    {plan::tower, "flag"},
};

// The parameter \"State\" drives the marker: 1 shows it and 2 plays the arrival. The clips find
// their targets by the names of the objects in BuildMarker, so a renamed object would no longer
// move.
AnimatorControllerPtr MarkerAnimation() {
    // Idle hides the beacon by scaling it to zero, while the root stays active and can still play
    // its animation and confetti.
    const auto idle = AnimationClip::Loop(1).Scale("Beacon", Vector3::zero);
    const auto showing = AnimationClip::Loop(1.4F)
                             .Move("Pin", [](float t) { return Vector3::up * 0.18F * Wave(t); })
                             .Scale("Halo", [](float t) { return Vector3::one * (1 + 0.08F * Wave(t)); });
    const auto reached =
        AnimationClip::Once(0.45F)
            .Scale("Beacon", {{0, Vector3::one}, {0.35F, Vector3::one * 1.3F}, {1, Vector3::zero}})
            .Raise(0.2F, "Arrived");
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Idle", idle).State("Showing", showing).State("Reached", reached);
    // No fade into Reached, because blending would swallow much of so short a clip.
    controller->FromAny("Showing", {When::Equals("State", 1)})
        .FromAny("Reached", {When::Equals("State", 2)}, {.fade = 0});
    // Needs no condition. Reached ends at scale zero, which is what Idle holds, so the change
    // can't be seen.
    controller->Transition("Reached", "Idle");
    return controller;
}

void BuildMarker() {
    static const MeshPtr halo =
        MeshBuilder().Paint(Colour::white).Glow().At({0, 0.1F, 0}).Torus(1.3F, 0.06F, 24, 4).Build();
    // A tube 22 high that fades from half opaque at its foot to clear at its top, so it has no
    // visible end.
    static const MeshPtr beam = MeshBuilder()
                                    .Paint(Colour::white.WithAlpha(0.5F), Colour::white.WithAlpha(0))
                                    .Lathe({{0.35F, 0}, {0.35F, 22}}, 10)
                                    .Build();
    static const TexturePtr pin = PictureOf(
        [] {
            MeshBuilder mesh;
            mesh.Glow(0.6F).Smooth().At({0, 0.62F, 0}, {90, 0, 0}).Torus(0.25F, 0.13F, 24, 8);
            mesh.Flat().Plate({{0, -0.1F}, {0.31F, 0.4F}, {0, 0.44F}, {-0.31F, 0.4F}}, 0.1F);
            return std::vector<Model>{{mesh.Build()}};
        },
        {.yaw = 0, .pitch = 0});

    SceneObject& root = CreateObject("Destination marker");
    root.SetLayer(ignoreRaysLayer);
    auto& marker = root.Add<MapLocator>();
    // A trigger, so the avatar walks into it instead of against it. It starts disabled, as the
    // marker is still hidden and has no destination.
    marker.collider = root.Add<SphereCollider>(1.6F, Vector3{0, 0.5F, 0});
    marker.collider->SetTrigger(true);
    marker.collider->SetEnabled(false);

    SceneObject& beacon = root.AddChild("Beacon");
    beacon.AddChild("Halo").Add<MeshRenderer>(halo).castShadows = false;
    const Materials glow{Material::Unlit(paints::lemon.WithAlpha(0.45F), {}, Blend::Alpha)};
    beacon.AddChild("Beam", {0, 3.2F, 0}).Add<MeshRenderer>(beam, glow).castShadows = false;
    // Two nested objects, because the animation moves Pin while LookAtY turns Facing; neither
    // overwrites the other's work.
    SceneObject& sign = beacon.AddChild("Pin", {0, 2.1F, 0}).AddChild("Facing");
    marker.lookAtY = sign.Add<LookAtY>();
    marker.lookAtY->zeroX = marker.lookAtY->zeroZ = true;
    marker.lookAtY->SetEnabled(false);
    SceneObject& picture = sign.AddChild("Picture");
    picture.SetLocalRotation(Quaternion::Yaw(180));
    marker.spriteRenderer = picture.Add<SpriteRenderer>(pin, Vector2{1.8F, 1.8F});

    marker.animator = root.Add<Animator>(MarkerAnimation());
    // Hangs from the root and not from the beacon, which shrinks to nothing during the arrival and
    // would take the confetti with it.
    auto& confetti = AddConfetti(root.AddChild("Confetti", {0, 1.8F, 0}));
    // The clip raises \"Arrived\" while the beacon is shrinking, so the burst and the sound
    // coincide with its vanishing.
    marker.animator->On("Arrived").Join(confetti, [&confetti] {
        confetti.Play();
        PlaySoundAt("event:/WorldInteraction/ObjectiveComplete", confetti.object());
    });
}

// Fills an object for the pool of destinations. The title stays empty here; the button component
// gets the text and the background to set them itself.
void BuildDestinationButton(SceneObject& root) {
    Ui face = Ui(root).AsRow().Pad({12, 0}).Height(30).Background(theme::sunken, theme::radius);
    auto& button = face.Add<UIMapLocatorButton>();
    face.Add<Button>().onClick.Join(button, &UIMapLocatorButton::SetLocation);
    button.locationBGImage = face;
    button.locationTitleText = face.Text(theme::label.Sized(13)).OneLine().Grow();
}

/// Gives the avatar's pin.
Ui BuildMapPanel(Ui layer) {
    Ui card = AddSidePanel(layer, "Map panel", "Where to?", "map", &UICharacterActions::ToggleMap);
    // Sits on the layer and not on the card, which starts switched off, so the component can be
    // active while the panel is closed.
    auto& panel = layer.Add<UIMapLocator>();
    panel.mapUICanvas = card.SwitchedOff();

    auto scroll = card.Scroll().Grow();
    Ui picture = scroll.Row().Centred().Child("Picture").Size(168, 168);
    picture.Image(IllustratedMap()).Fill()->radius = theme::radius;
    for (const Landmark& landmark : landmarks) {
        auto icon = picture.Icon(landmark.icon, 14);
        // Both anchors lie on the same point, so the icon keeps its own size and sits at that
        // fraction of the picture.
        icon.rect().anchorMin = icon.rect().anchorMax = OnIllustratedMap(landmark.place.centre);
    }
    // Added after the icons, so that the avatar's pin is drawn over a landmark at the same place.
    Ui pin = picture.Box(theme::danger, {12, 12}, theme::round).Outline(Colour::white, 2);

    Ui list = scroll.Column("Destinations").Gap(theme::gapSmall);
    panel.poolUIMapLocatorButtons = list.Add<POOL_UIMapLocatorButton>();
    panel.poolUIMapLocatorButtons->opPrefab = BuildDestinationButton;
    return pin;
}

/// Beside the compass rather than over the middle of the view, where the names over the stage, the gate and
/// the hall stand when one walks up to them.
Ui BuildStrip(Ui corner) {
    // Clipped, so that a dot sliding past an end is cut off there and doesn't float over the
    // compass.
    Ui strip = corner.Child("Landmarks")
                   .Size(220, 24)
                   .Background(theme::glass.WithAlpha(0.5F), theme::round)
                   .Clip()
                   .PassPointer();
    Ui dots = strip.Child("Dots").Fill();
    auto& points = dots.Add<UIPointsOfInterest>();
    // Plain objects in the world, one at each landmark's centre, which give the strip positions to
    // point at.
    points.pointsOfInterestParent = CreateObject("Points of interest");
    for (const Landmark& landmark : landmarks)
        points.pointsOfInterestParent->AddChild(landmark.place.name, landmark.place.centre);

    const auto dot = [](SceneObject& root, const char* icon) {
        Ui face = Ui(root).Size(16, 16);
        // Anchored to the middle of the left edge, so a dot's place along the strip is measured
        // from there.
        face.rect().anchorMin = face.rect().anchorMax = {0, 0.5F};
        face.Add<Image>().sprite = Sprite::Icon(icon);
    };
    // Relies on being called before the new dot joins pointDots: the first call sees size 0 and
    // takes the first landmark's icon. The helper is captured by copy because it is gone once
    // BuildStrip returns.
    points.pointDotTemplate = [dot, &points](SceneObject& root) {
        dot(root, landmarks[points.pointDots.size()].icon);
    };
    points.stickDotTemplate = [dot](SceneObject& root) { dot(root, "person"); };
    return strip;
}

}  // namespace

void BuildWayfinding() {
    // The map comes first, so that it exists before the marker, the panel and the sampler that
    // work with it.
    PaintMapLevels(CreateObject("Map").Add<Map>());
    BuildMarker();

    Ui layer = HudLayer("Wayfinding");
    const auto whereabouts = layer.Layer("Whereabouts");
    Ui corner =
        whereabouts.Row("Corner").Anchor(Align::TopLeft, {theme::margin, theme::margin}).PassPointer();
    GiveWayToBoards(whereabouts, corner);
    Ui compass = corner.Child("Compass")
                     .Size(44, 44)
                     .Background(theme::glass, theme::round)
                     .Outline(Colour::white.WithAlpha(0.7F), 1.5F);
    auto& graph = compass.Add<CompassGraph>();
    compass.Add<CompassSetPlayer>();

    // The letter and the ticks are children of the rose, so they turn as one with it. The needle
    // hangs from the compass itself and is free of that turn.
    Ui rose = compass.Child("Rose").Fill();
    rose.Text("N", theme::label.Sized(10).In(Colour::white)).Anchor(Align::Top, {0, 1});
    for (const Align point : {Align::Left, Align::Right})
        rose.Box(Colour::white, {4, 2}).Anchor(point, {4, 0});
    rose.Box(Colour::white, {2, 4}).Anchor(Align::Bottom, {0, 4});
    rose.Box(Colour::white, {4, 4}, theme::round);
    graph.rose = rose;
    graph.needle = compass.Icon("navigation", 20, theme::gold).Inactive();
    graph.strip = BuildStrip(corner);
    // The pin lies on the panel's map and not in this corner; handing it over lets one component
    // serve both.
    graph.pin = BuildMapPanel(layer);

    // Last in the row, so that a name of changing width, up to 170, doesn't push the compass or
    // the strip about.
    Ui label = corner.Pill("Place").Hidden();
    label.Add<MapSampler>().locationTitle =
        label.Text(theme::label.In(Colour::white)).MaxWidth(170).OneLine();
}

}  // namespace qs
