#pragma once

#include <functional>
#include <optional>

#include "engine/render/Mesh.h"

namespace qs {

/// Models low-poly shapes in code. Every call gives the builder back, so that a shape reads as one line:
///
///     mesh.Paint(oak).At({0, 0.45F, 0}).Box({1.6F, 0.08F, 0.5F}, 0.02F);
///
/// Sizes are metres and angles degrees. The brush (paint, glow, smoothness, slot, bones) holds until changed.
class MeshBuilder {
public:
    using Outline = std::vector<Vector2>;
    using Path = std::vector<Vector3>;

    // The brush

    MeshBuilder& Paint(Colour colour) { return Paint(colour, colour); }

    /// Shades each shape from its lowest point to its highest; a darker foot sets it on the ground.
    MeshBuilder& Paint(Colour bottom, Colour top);
    MeshBuilder& Glow(float glow = 1);
    MeshBuilder& NightGlow(float glow = 1);

    /// Rounds the light over edges that turn by less than `crease`.
    MeshBuilder& Smooth(float crease = 55);
    MeshBuilder& Flat() { return Smooth(0); }
    MeshBuilder& Slot(int slot);
    MeshBuilder& Bone(int bone) { return Bones(bone, {}, bone, {}); }

    /// Follows `first` at one point of the mesh and `second` at another, and blends between them.
    MeshBuilder& Bones(int first, Vector3 firstAt, int second, Vector3 secondAt);

    // Placing

    /// Places the next shape, Group or Append only.
    MeshBuilder& At(Vector3 position, Vector3 degrees = {}, Vector3 scale = Vector3::one);

    /// Places all that follows until Pop, which also brings back the brush as it is now.
    MeshBuilder& Push(Vector3 position = {}, Vector3 degrees = {}, Vector3 scale = Vector3::one);
    MeshBuilder& Pop();

    /// Runs `build` between a Push and a Pop.
    MeshBuilder& Group(const std::function<void()>& build);

    /// Runs `build` as it is with side 0, and mirrored in x with side 1.
    MeshBuilder& Mirrored(const std::function<void(int side)>& build);

    /// Runs `build` that many times, turned evenly about y.
    MeshBuilder& Around(int count, const std::function<void(int index)>& build);

    // Shapes centred on their place

    MeshBuilder& Box(Vector3 size, float bevel = 0);
    MeshBuilder& Sphere(float radius, int sides = 10);

    /// A ball of 20 facets, or four times as many for each step of detail. Roughness, up to about 0.3,
    /// dents it into a rock or a crown of leaves; each seed gives another.
    MeshBuilder& Ico(float radius, int detail = 1, float roughness = 0, int seed = 0);

    /// Upright; `height` is from tip to tip.
    MeshBuilder& Capsule(float radius, float height, int sides = 8);

    /// Lying flat.
    MeshBuilder& Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);

    /// An outline in x and y, either way round and perhaps concave, thickened along z: gables, arches, signs.
    MeshBuilder& Plate(const Outline& outline, float thickness, float bevel = 0);

    /// Upright and read from -z, with a whole texture on it.
    MeshBuilder& Panel(Vector2 size);

    // Shapes that stand on their place

    MeshBuilder& Block(Vector3 size, float bevel = 0);
    MeshBuilder& Cylinder(float radius, float height, int sides = 12, float bevel = 0);
    MeshBuilder& Cone(float radius, float height, int sides = 12, float topRadius = 0);

    /// Spins points of (radius, height) about y. The surface faces outwards where they run upwards; start and
    /// end at radius 0 to close it.
    MeshBuilder& Lathe(const Outline& profile, int sides = 12);

    /// An outline in x and z, either way round and perhaps concave, raised to a height.
    MeshBuilder& Extrude(const Outline& outline, float height, float bevel = 0);

    /// A ramp that rises towards +z.
    MeshBuilder& Wedge(Vector3 size);

    /// Its ridge runs along x, shortened by `hip` at each end.
    MeshBuilder& Roof(Vector3 size, float hip = 0);

    /// Part of a ring between two headings (0 is +z, 90 is +x); flat when it has no height.
    MeshBuilder& Sector(float innerRadius, float outerRadius, float from, float to, float height = 0);

    // Shapes that lie flat and face up

    /// With a whole texture on it, whose top is at +z.
    MeshBuilder& Tile(Vector2 size);
    MeshBuilder& Disc(float radius, int sides = 24);
    MeshBuilder& Ribbon(const Path& path, float width);

    // Free shapes

    /// With closed ends. It tapers when it has an end radius.
    MeshBuilder& Tube(const Path& path, float radius, int sides = 6, std::optional<float> endRadius = {});

    /// A convex polygon, clockwise seen from its front.
    MeshBuilder& Face(const Path& corners);

    /// Another mesh with its own colours, glow and slots (counted from the brush's), on the brush's bones.
    MeshBuilder& Append(const Mesh& mesh);

    // Finishing

    /// `offset` says how far a vertex at that position moves at full weight.
    MeshBuilder& BlendShape(std::string name, std::function<Vector3(Vector3 position)> offset);
    MeshPtr Build() const;

    /// A smooth path through the points, with `steps` pieces between each two.
    static Path Curve(const Path& points, int steps = 6);

private:
    struct Brush {
        Matrix4 placement;
        Colour bottom = Colour::white;
        Colour top = Colour::white;
        float glow = 0;
        float nightGlow = 0;
        float crease = 0;
        std::size_t slot = 0;
        std::array<std::uint8_t, 2> bones{};
        std::array<Vector3, 2> bonesAt{};
    };

    struct Shape {
        std::string name;
        std::function<Vector3(Vector3)> offset;
    };

    /// Adds one shape made of convex faces. `uvs` are those of each face's corners.
    MeshBuilder& AddShape(std::vector<Path> faces, const Outline& uvs = {});
    MeshBuilder& Before(const Matrix4& inner);
    Matrix4 TakePlacement();
    void AddVertex(const Mesh::Vertex& vertex);
    std::vector<std::uint32_t>& Indices(std::size_t slot);

    Brush brush_;
    std::vector<Brush> saved_;
    Matrix4 next_;
    std::vector<Mesh::Vertex> vertices_;
    std::vector<Mesh::BoneWeights> skin_;
    std::vector<std::vector<std::uint32_t>> slots_;
    std::vector<Shape> blendShapes_;
    bool skinned_ = false;
};

}  // namespace qs
