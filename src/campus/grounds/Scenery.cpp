/*
 * Records scenery in campus coordinates and later turns the record into scene objects. Model runs
 * a function that fills the mesh, boxes, shapes, signs and lamps, while At moves frames_ and the
 * mesh builder together so that what is seen and what is solid agree. Place only reads the record,
 * so it can run for several scenes, which then share the finished meshes. Solids go into every
 * site; the rest needs a site with looks.
 */
#include "campus/grounds/Scenery.h"

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "player/camera/VirtualCamera.h"

namespace qs {

Site Site::Child(const std::string& name) const {
    return {looks ? &looks->AddChild(name) : nullptr, solids.AddChild(name)};
}

Scenery Scenery::Model(const std::function<void(Scenery&)>& model) {
    Scenery scenery;
    model(scenery);
    scenery.FinishMesh();
    return scenery;
}

void Scenery::At(Spot spot, const std::function<void()>& model) {
    // With only the root frame present this is an outermost At, so whatever was drawn before is
    // closed off as its own mesh. Nested calls find two or more frames and add to the mesh around
    // them.
    if (frames_.size() == 1) FinishMesh();
    // InWorld reads the last frame, so the new one is worked out from its parent. The mesh gets
    // the local spot instead, as its own stack already holds the parents. A bare mesh.Push
    // therefore moves no boxes, signs or lamps.
    frames_.push_back(InWorld(spot));
    mesh.Push(spot.position, {0, spot.yaw, 0});
    model();
    mesh.Pop();
    frames_.pop_back();
    if (frames_.size() == 1) FinishMesh();
}

void Scenery::FinishMesh() {
    // Leaves a fresh builder in the same member, so references to mesh stay valid, but paint and
    // pushed transforms are gone. An outermost At must therefore not stand between a mesh.Push and
    // its Pop.
    MeshPtr finished = std::exchange(mesh, {}).Build();
    if (!finished->indices.empty()) meshes_.push_back(std::move(finished));
}

void Scenery::Solid(Vector3 foot, Vector3 size, float yaw) {
    // Boxes are kept by their centre, so the foot is raised by half the height: 1.3 high on the
    // ground gives 0.65.
    boxes_.push_back({InWorld({foot + Vector3::up * size.y / 2, yaw}), size});
}

void Scenery::CameraScreen(Vector3 foot, Vector3 size, float yaw) {
    screens_.push_back({InWorld({foot + Vector3::up * size.y / 2, yaw}), size});
}

void Scenery::Block(Colour colour, Vector3 foot, Vector3 size, float bevel) {
    mesh.Paint(colour.Shaded(0.92F), colour).At(foot).Block(size, bevel);
    Solid(foot, size);
}

void Scenery::Ramp(Colour colour, Spot foot, Vector3 size) {
    const auto wedge = [&](MeshBuilder& target) { target.At(foot.position, {0, foot.yaw, 0}).Wedge(size); };
    wedge(mesh.Paint(colour));
    SolidShape(wedge);
}

void Scenery::Stairs(Colour colour, Spot foot, Vector3 size) {
    SolidShape([&](MeshBuilder& shape) { shape.At(foot.position, {0, foot.yaw, 0}).Wedge(size); });
    // Steps are at most 0.18 high: a rise of 1 gives 6. With a run of 1.8, treads are 0.3 deep and
    // their tops go from 0.083 to 0.917, half a step off each end of the ramp.
    const int count = int(std::ceil(size.y / 0.18F));
    const float tread = size.z / float(count);
    mesh.Push(foot.position, {0, foot.yaw, 0});
    for (int step = 0; step < count; ++step) {
        const float middle = float(step) + 0.5F;  // The unseen ramp runs through the middle of each tread.
        mesh.Paint(colour.Shaded(step % 2 ? 0.93F : 1)).At({0, 0, middle * tread - size.z / 2});
        mesh.Block({size.x, middle * size.y / float(count), tread});
    }
    mesh.Pop();
}

void Scenery::SolidShape(const std::function<void(MeshBuilder&)>& model) {
    MeshBuilder shape;
    // A new builder knows none of the mesh's transforms, so it starts from the full campus frame.
    // Place can then add the shape without a position.
    model(shape.Push(frames_.back().position, {0, frames_.back().yaw, 0}));
    shapes_.push_back(shape.Pop().Build());
}

void Scenery::Sign(std::string text, Spot spot, float height, Colour colour, std::string icon) {
    letterings_.push_back(
        {std::move(text), std::move(icon), InWorld(spot).Offset({}, 180).ToPose(), height, colour});
}

void Scenery::GroundSign(std::string text, Spot spot, float height, Colour colour, std::string icon) {
    const Spot place = InWorld(spot);
    const Pose pose{place.position + Vector3::up * 0.004F, Quaternion::Euler({90, place.yaw, 0})};
    letterings_.push_back({std::move(text), std::move(icon), pose, height, colour});
}

void Scenery::Lamp(Vector3 position, float range, Colour colour, bool onlyAtNight, float share) {
    lamps_.push_back({InWorld({position}).position, range, colour, onlyAtNight, share});
}

// The top 24 bits fit a float exactly, so the fraction stays below 1. Half of that range, 8388608
// / 16777216 = 0.5, makes Roll(0.9, 1.35) give 1.125.
float Scenery::Roll(float low, float high) { return Lerp(low, high, float(dice_() >> 8) / float(1 << 24)); }

bool Scenery::Blocks(Vector3 point, float margin) const {
    return std::ranges::any_of(boxes_, [&](const Box& box) {
        // Turns the point back into the box's own axes, so that a plain comparison of x and z
        // works for any yaw. Height is ignored, and ramps, other shapes and camera screens do not
        // count.
        const Vector3 local = Quaternion::Yaw(-box.centre.yaw) * (point - box.centre.position);
        return std::abs(local.x) < box.size.x / 2 + margin && std::abs(local.z) < box.size.z / 2 + margin;
    });
}

MeshPtr Scenery::Merged() const {
    MeshBuilder all;
    for (const MeshPtr& part : meshes_) all.Append(*part);
    return all.Build();
}

void Scenery::Place(const Site& site) const {
    for (const Box& box : boxes_) {
        SceneObject& object = site.solids.AddChild("Box", box.centre.position);
        object.SetLocalRotation(Quaternion::Yaw(box.centre.yaw));
        object.Add<BoxCollider>(box.size);
    }
    for (const MeshPtr& shape : shapes_) site.solids.AddChild("Shape").Add<MeshCollider>(shape);
    if (!site.looks) return;

    for (const Box& screen : screens_)
        AddCameraScreen(*site.looks, screen.centre.position, screen.size, screen.centre.yaw);
    for (const MeshPtr& part : meshes_) AddScenery(*site.looks, "Scenery", part).castShadows = castsShadows;
    for (const Lettering& lettering : letterings_) PlaceLettering(*site.looks, lettering);
    for (const Glow& lamp : lamps_) {
        auto& light = site.looks->AddChild("Lamp", lamp.position).Add<Light>();
        light.range = lamp.range;
        light.intensity =
            lamp.share * (lamp.onlyAtNight ? 0.6F : 1);  // Several night lamps reach most paths.
        light.colour = lamp.colour;
        light.onlyAtNight = lamp.onlyAtNight;
    }
}

void Scenery::PlaceLettering(SceneObject& parent, const Lettering& lettering) {
    constexpr float typeSize = 32;
    SceneObject& object = parent.AddChild("Sign", lettering.pose.position);
    object.SetLocalRotation(lettering.pose.rotation);
    const auto sign = Ui::World(object, lettering.height / typeSize).Gap(0);
    // Larger letters stay visible from farther off: 1.2 high gives 144, while anything up to about
    // 0.2 keeps the minimum of 25.
    sign->viewDistance = std::max(25.0F, lettering.height * 120);
    if (!lettering.icon.empty()) sign.Icon(lettering.icon, typeSize * 1.8F, lettering.colour);
    if (!lettering.text.empty())
        sign.Text(lettering.text, {Font::Heading, typeSize, lettering.colour}).Centred();
}

}  // namespace qs
