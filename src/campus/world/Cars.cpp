/*
 * Sets out the drivable karts, each as a networked root with a visible body below it. The root
 * carries the identity, the transform, the seat and the drive interaction, while mesh, shadow and
 * collider sit on the child that the seat keeps as its car body. All karts share one mesh, which
 * also serves as the prop an avatar shows for the drive action.
 */
#include "campus/world/Cars.h"

#include "campus/GroundPlan.h"
#include "campus/figure/Figure.h"
#include "campus/world/Paints.h"
#include "campus/world/Props.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "player/vehicles/Interactable_Vehicle.h"
#include "world/interactables/InteractiveCustoms.h"

namespace qs {

// Built on the first call and shared from then on. Paint holds until the next Paint, so the order
// of the parts matters: the backrest, for one, takes its ink from the cushion before it.
MeshPtr CarMesh() {
    static const MeshPtr car = [] {
        using namespace paints;
        MeshBuilder mesh;
        mesh.Paint(coral.Shaded(0.85F), coral).At({0, 0.13F, 0.12F}).Block({0.92F, 0.14F, 1.8F}, 0.05F);
        mesh.At({0, 0.2F, 0.72F})
            .Block({0.9F, 0.34F, 0.62F}, 0.11F)
            .At({0, 0.2F, -0.56F})
            .Block({0.9F, 0.36F, 0.46F}, 0.1F);
        mesh.Paint(cream).At({0, 0.22F, 0.73F}).Block({0.2F, 0.33F, 0.625F}, 0.06F);
        // The cushion starts 0.06 below carSeatHeight and is 0.06 high, so its top is at that
        // height, where the backrest begins.
        mesh.Paint(ink).At({0, carSeatHeight - 0.06F, 0}).Block({0.56F, 0.06F, 0.5F}, 0.02F);
        mesh.At({0, carSeatHeight, -0.27F}, {-8, 0, 0}).Block({0.56F, 0.42F, 0.1F}, 0.04F);
        mesh.At({0, 0.6F, 0.32F}, {-62, 0, 0})
            .Torus(0.13F, 0.022F, 12, 5)
            .Tube({{0, 0.6F, 0.32F}, {0, 0.48F, 0.5F}}, 0.025F);
        mesh.Paint(steel).At({0, 0.15F, 1.05F}).Block({0.96F, 0.09F, 0.1F}, 0.03F);
        mesh.Paint(gold).At({0, 0.74F, -0.72F}, {10, 0, 0}).Box({1, 0.04F, 0.24F}, 0.015F);
        mesh.Mirrored([&](int) {
            mesh.Paint(coral).At({0.4F, 0.22F, 0.04F}).Block({0.11F, 0.2F, 0.9F}, 0.04F);
            mesh.Paint(ink).At({0.28F, 0.54F, -0.7F}).Block({0.04F, 0.2F, 0.08F});
            // Axle height and tyre radius are both 0.21, which makes the wheels touch the ground.
            for (const float z : {-0.52F, 0.68F}) {
                mesh.Paint(ink).At({0.6F, 0.21F, z}, {0, 0, 90}).Cylinder(0.21F, 0.18F, 12, 0.04F);
                mesh.Paint(cream).At({0.615F, 0.21F, z}, {0, 0, 90}).Cylinder(0.1F, 0.03F, 8);
            }
            mesh.Paint(lemon).Glow().At({0.28F, 0.38F, 1.01F}, {90, 0, 0}).Cylinder(0.07F, 0.04F, 10);
        });
        return mesh.Build();
    }();
    return car;
}

void BuildCars(SceneObject& parent) {
    for (std::size_t index = 0; index < plan::cars.size(); ++index) {
        SceneObject& car = AddAt(parent, Format("Car {}", index + 1), plan::cars[index]);
        car.Add<NetworkIdentity>();
        car.Add<NetworkTransform>();
        auto& seat = car.Add<Interactable_Vehicle>();
        seat.customInteractable = car.Add<InteractiveCustom_Drive>();
        seat.interactionRadius = 2.2F;
        AddLabel(car, "Campus kart", "Drive it around the green. Jump to get out.", 1.1F);

        SceneObject& body = car.AddChild("Body");
        body.SetLayer(Interactable_Vehicle::parkedLayer);
        body.Add<MeshRenderer>(CarMesh());
        body.Add<BlobShadow>(1.1F);
        // The box stands on the ground, as 0.35 - 0.7 / 2 = 0, and its width is twice the 0.6 at
        // which the tyres end. It sits 0.12 forward because the origin is under the driver and not
        // in the middle of the hull.
        body.Add<BoxCollider>(Vector3{1.2F, 0.7F, 1.9F}, Vector3{0, 0.35F, 0.12F});
        seat.carBodyObject = body;
    }
}

}  // namespace qs
