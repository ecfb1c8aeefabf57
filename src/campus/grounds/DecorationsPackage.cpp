/*
 * Makes twenty plant meshes and scatters them at random over the open lawn, cycling through the
 * kinds.
 */
#include "campus/grounds/DecorationsPackage.h"

#include "campus/grounds/Models.h"
#include "campus/grounds/Plants.h"

namespace qs {

ModelPackage MakeDecorationsPackage() {
    Scenery dice;
    std::vector<MeshPtr> kinds;
    const auto addKinds = [&](int count, const std::function<void(Scenery&)>& model) {
        for (int kind = 0; kind < count; ++kind) {
            model(dice);
            // Taking the mesh out leaves an empty one, so plants don't pile up in the next kind.
            kinds.push_back(std::exchange(dice.mesh, {}).Build());
        }
    };
    addKinds(8, props::Flowers);
    addKinds(9, props::Tuft);
    addKinds(3, [](Scenery& scene) {
        props::Bush(scene, Lerp(palette::leaf, palette::lime, scene.Roll(0, 0.6F)));
    });

    ModelPackage package;
    // An upper limit, not a count: points that aren't open lawn are skipped.
    for (int attempt = 0; attempt < 3200; ++attempt) {
        const Vector3 place = IslandPoint(dice.Roll(-0.95F, 0.95F), dice.Roll(-0.95F, 0.95F));
        if (!IsOpenLawn(place, 0.9F)) continue;
        package.parts.push_back(
            {"Plant", {kinds[attempt % kinds.size()]}, place, Quaternion::Yaw(dice.Roll(0, 360))});
    }
    return package;
}

}  // namespace qs
