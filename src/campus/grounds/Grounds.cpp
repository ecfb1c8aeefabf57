/*
 * Builds the campus as scene objects, either for play or as the backdrop of the title view. Both
 * entry points go through PlaceSurface, which places the shared models with their visible part
 * under `looks` and their solid part under "Solids". On a dedicated server `looks` is null, and
 * the models are placed for their solids alone.
 */
#include "campus/grounds/Grounds.h"

#include "campus/grounds/Models.h"
#include "campus/grounds/Places.h"
#include "campus/grounds/SkyGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/services/Decorations.h"

namespace qs {
namespace {

void AddDecorations(SceneObject& root, SceneObject& looks) {
    const std::string& chosen = Service<Settings>().Text("client.decorations");
    SceneObject& loader = root.AddChild("Decorations Loader");
    loader.Add<AddressableManager>().campusDecorations =
        chosen.empty() ? (Paths::Generated() / "decorations.glb").string() : chosen;
    loader.Add<AddressableHandler>().spawnRoot = looks.AddChild("Decorations");
}

void PlaceSurface(SceneObject& root, SceneObject* looks) {
    const Site site{looks, root.AddChild("Solids")};
    for (const Scenery* part : {&Terrain(), &Landmarks(), &SkateGrounds(), &Wilds(), &Village(), &Greenery()})
        part->Place(site);
    PlaceBuildings(site);
    // A server stops here, so the lift, the leaf zones and the skate rail exist on clients alone,
    // although they hang under `root`.
    if (!looks) return;
    PlaceMovingThings(*looks, root);
    AddDecorations(root, *looks);
}

}  // namespace

void BuildGrounds() {
    SceneObject& root = CreateObject("Grounds");
    const bool isSeen = !QSNetworkManager::dedicatedServer;
    SceneObject* surface = isSeen ? &root.AddChild("Surface") : nullptr;
    SceneObject* underground = isSeen ? &root.AddChild("Underground") : nullptr;
    PlaceSurface(root, surface);
    Underground().Place({underground, root.AddChild("Underground Solids")});
    PlaceZones(underground, root);
    PlaceSky(surface, underground);
}

void BuildTitleView() {
    SceneObject& root = CreateObject("Grounds");
    PlaceSurface(root, &root.AddChild("Surface"));
    root.Add<Environment>().atmosphere = CampusAtmosphere(10.5F);

    // The camera hangs 52 m out from the pivot and is aimed at it once. Turning the pivot swings
    // it along an arc with that aim kept, so the clip has only a yaw to animate.
    SceneObject& pivot = root.AddChild("Camera Pivot", {0, 0, -26});
    SceneObject& eye = pivot.AddChild("Camera", {0, 15, 52});
    eye.LookAt(pivot.Position());
    eye.tag = Camera::mainTag;
    eye.Add<Camera>();
    auto drift = std::make_shared<AnimatorController>();
    drift->State("Drift",
                 AnimationClip::Loop(90).Turn("", [](float t) { return Vector3{0, 24 * Wave(t), 0}; }));
    pivot.Add<Animator>(drift);
}

}  // namespace qs
