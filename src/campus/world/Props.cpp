/*
 * Small builders that the world's other files share for placing objects and for giving them a
 * mesh, a solid box, a pointer target or a tooltip. AddFixture combines AddAt and AddLook, and its
 * order matters, because AddLook reads the height at which the object already stands.
 */
#include "campus/world/Props.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/camera/Hoverable.h"
#include "world/floors/SameFloorVisibility.h"

namespace qs {

SceneObject& AddAt(SceneObject& parent, std::string name, const plan::Spot& spot) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetPosition(spot.position);
    object.SetRotation(spot.ToPose().rotation);
    return object;
}

SceneObject& AddFixture(SceneObject& parent, std::string name, const plan::Spot& spot, MeshPtr mesh,
                        Vector3 solidSize) {
    SceneObject& fixture = AddAt(parent, std::move(name), spot);
    SceneObject& look = AddLook(fixture);
    // The visibility component shrinks a look upstairs, so only a mesh without it may be marked as
    // static.
    look.Add<MeshRenderer>(std::move(mesh)).isStatic = !look.Find<SameFloorVisibility>();
    fixture.AddChild("Solid").Add<BoxCollider>(solidSize, Vector3::up * solidSize.y / 2);
    return fixture;
}

SceneObject& AddPointerTarget(SceneObject& object, Vector3 size, float foot) {
    SceneObject& target = object.AddChild("Target");
    target.SetLayer(propLayer);
    // A foot of minus half the height centres the box on the object; 0 stands it on the origin.
    target.Add<BoxCollider>(size, Vector3::up * (foot + size.y / 2)).SetTrigger(true);
    return target;
}

void AddLabel(SceneObject& object, std::string title, std::string description, float height) {
    auto& hoverable = object.Add<Hoverable>();
    hoverable.SetDetails(std::move(title), std::move(description));
    hoverable.hoverOffset = Vector3::up * height;
}

SceneObject& AddLook(SceneObject& object) {
    SceneObject& look = object.AddChild("Look");
    // This tests the world position once, so place the object before the call. Moving it to
    // another floor later changes nothing here.
    if (std::abs(object.Position().y - plan::upperFloor) < 0.1F) look.Add<SameFloorVisibility>();
    return look;
}

}  // namespace qs
