/*
 * Gathers vertices, bone weights and one index list for each slot, and turns them into a finished
 * Mesh. Shapes reach AddShape as lists of convex faces to be placed, painted and smoothed; whole
 * meshes come through Append. Both take the pending placement once and add vertices through
 * AddVertex, which keeps skin_ in step with vertices_. Push and Pop save and restore the brush,
 * and Group, Mirrored and Around rest on them.
 */
#include "engine/render/MeshBuilder.h"

#include <map>
#include <stdexcept>

namespace qs {
namespace {

using Place = std::array<long, 3>;

/// Equal for points that differ only by rounding.
Place PlaceOf(Vector3 v) {
    return {std::lround(v.x * 4096), std::lround(v.y * 4096), std::lround(v.z * 4096)};
}

/// The face's normal, as long as twice its area.
Vector3 AreaOf(const MeshBuilder::Path& face) {
    Vector3 area;
    for (std::size_t i = 2; i < face.size(); ++i) area += Cross(face[i - 1] - face[0], face[i] - face[0]);
    return area;
}

/// Unlike Normalized, this also serves the tiny areas of a figure's details.
Vector3 DirectionOf(Vector3 area) { return (area * 1e4F).Normalized(); }

}  // namespace

MeshBuilder& MeshBuilder::Paint(Colour bottom, Colour top) {
    brush_.bottom = bottom;
    brush_.top = top;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float glow) {
    brush_.glow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::NightGlow(float glow) {
    brush_.nightGlow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(float crease) {
    brush_.crease = crease;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    brush_.slot = std::size_t(slot);
    return *this;
}

MeshBuilder& MeshBuilder::Bones(int first, Vector3 firstAt, int second, Vector3 secondAt) {
    brush_.bones = {std::uint8_t(first), std::uint8_t(second)};
    brush_.bonesAt = {firstAt, secondAt};
    skinned_ = true;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vector3 position, Vector3 degrees, Vector3 scale) {
    return Before(Matrix4::Compose(position, Quaternion::Euler(degrees), scale));
}

MeshBuilder& MeshBuilder::Before(const Matrix4& inner) {
    // The inner placement acts on the points first, so a shape's own At nests inside its caller's.
    next_ = next_ * inner;
    return *this;
}

// Leaves an empty placement behind, so that an At serves one shape and not the next.
Matrix4 MeshBuilder::TakePlacement() { return brush_.placement * std::exchange(next_, {}); }

MeshBuilder& MeshBuilder::Push(Vector3 position, Vector3 degrees, Vector3 scale) {
    // Saved before the placement changes, so that Pop undoes it. The pending At is taken here too,
    // which is how At reaches a whole Group.
    saved_.push_back(brush_);
    brush_.placement = At(position, degrees, scale).TakePlacement();
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (saved_.empty()) throw std::logic_error("a mesh builder was popped more often than pushed");
    brush_ = saved_.back();
    saved_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Group(const std::function<void()>& build) {
    Push();
    build();
    return Pop();
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void(int)>& build) {
    // The outer Group takes the pending At for both sides; without it side 0 would use it up.
    return Group([&] {
        Group([&] { build(0); });
        At({}, {}, {-1, 1, 1}).Group([&] { build(1); });
    });
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void(int)>& build) {
    return Group([&] {
        for (int i = 0; i < count; ++i)
            At({}, {0, 360 * float(i) / float(count), 0}).Group([&] { build(i); });
    });
}

std::vector<std::uint32_t>& MeshBuilder::Indices(std::size_t slot) {
    // Slots passed over stay empty but still reach the mesh, so slot numbers hold.
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    return slots_[slot];
}

void MeshBuilder::AddVertex(const Mesh::Vertex& vertex) {
    const auto [from, to] = brush_.bonesAt;
    // 0 at the first bone's point and 1 at the second's; halfway, each bone has half. A single
    // bone has both points equal, which would divide by zero.
    const float along = from == to ? 0 : Dot(vertex.position - from, to - from) / SqrDistance(from, to);
    vertices_.push_back(vertex);
    skin_.push_back({brush_.bones, 1 - SmoothStep(0, 1, along)});
}

MeshBuilder& MeshBuilder::AddShape(std::vector<Path> faces, const Outline& uvs) {
    const Matrix4 placement = TakePlacement();
    const bool mirrored = NormalMatrix(placement).mirrors;
    const bool smooth = brush_.crease > 0;
    float low = infinity;
    float high = -infinity;
    std::map<Place, std::vector<Vector3>> areasAround;
    // A pass over the whole shape comes first, as the paint needs its full height and smoothing
    // needs every face around a corner.
    for (Path& face : faces) {
        for (Vector3& corner : face) {
            corner = placement.TransformPoint(corner);
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        const auto same = [](Vector3 a, Vector3 b) { return PlaceOf(a) == PlaceOf(b); };
        // A quad at a pole or tip has two equal corners and becomes a triangle here. An equal
        // first and last corner are not neighbours in the list, so unique misses them.
        face.erase(std::unique(face.begin(), face.end(), same), face.end());
        if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
        if (!smooth) continue;
        for (const Vector3 corner : face) areasAround[PlaceOf(corner)].push_back(AreaOf(face));
    }

    // A crease of 55 gives about 0.57. Faces whose normals agree at least that well are blended,
    // the larger ones weighing more.
    const float leastAgreement = std::cos(Radians(brush_.crease));
    std::map<std::pair<Place, Place>, std::uint32_t> shared;
    const auto indexOf = [&](Vector3 corner, Vector3 normal, Vector2 uv) {
        if (smooth) {
            Vector3 sum;
            for (const Vector3 area : areasAround[PlaceOf(corner)]) {
                if (Dot(DirectionOf(area), normal) >= leastAgreement) sum += area;
            }
            normal = DirectionOf(sum);
            // The index is noted before its vertex exists, so AddVertex must follow with nothing
            // added in between.
            const auto [entry, isNew] =
                shared.try_emplace({PlaceOf(corner), PlaceOf(normal)}, std::uint32_t(vertices_.size()));
            if (!isNew) return entry->second;
        }
        const Colour colour = Lerp(brush_.bottom, brush_.top, InverseLerp(low, high, corner.y));
        AddVertex({corner, mirrored ? -normal : normal, uv, colour, brush_.glow, brush_.nightGlow, low});
        return std::uint32_t(vertices_.size() - 1);
    };

    auto& indices = Indices(brush_.slot);
    std::vector<std::uint32_t> corners;
    for (const Path& face : faces) {
        // Under a mirror the placed corners run the wrong way and this normal points inwards,
        // hence the minus sign above and the reversal below.
        const Vector3 normal = DirectionOf(AreaOf(face));
        if (normal == Vector3::zero) continue;
        corners.clear();
        for (std::size_t i = 0; i < face.size(); ++i)
            corners.push_back(indexOf(face[i], normal, i < uvs.size() ? uvs[i] : Vector2{}));
        if (mirrored) std::ranges::reverse(corners);
        // A fan, which suits convex faces only: five corners make three triangles.
        for (std::size_t i = 2; i < corners.size(); ++i)
            indices.insert(indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const Matrix4 placement = TakePlacement();
    const NormalMatrix normals(placement);
    const auto first = std::uint32_t(vertices_.size());
    for (Mesh::Vertex vertex : mesh.vertices) {
        // Must come before the position changes, as the foot is taken below the vertex in the
        // mesh's own space.
        vertex.foot = placement.TransformPoint(vertex.position.WithY(vertex.foot)).y;
        vertex.position = placement.TransformPoint(vertex.position);
        vertex.normal = normals.Transform(vertex.normal);
        AddVertex(vertex);
    }
    // With the brush on slot 1, a mesh of two slots fills 1 and 2.
    for (std::size_t slot = 0; slot < mesh.SlotCount(); ++slot)
        mesh.AppendSlot(slot, first, normals.mirrors, Indices(brush_.slot + slot));
    return *this;
}

MeshBuilder& MeshBuilder::BlendShape(std::string name, std::function<Vector3(Vector3)> offset) {
    blendShapes_.push_back({std::move(name), std::move(offset)});
    return *this;
}

// Copies what was gathered, so the builder can go on and build again.
MeshPtr MeshBuilder::Build() const {
    Mesh mesh{.vertices = vertices_};
    for (const auto& indices : slots_) {
        mesh.slots.push_back({std::uint32_t(mesh.indices.size()), std::uint32_t(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    mesh.FitBounds();
    if (skinned_) mesh.skin = skin_;
    for (const auto& [name, offset] : blendShapes_) {
        auto& offsets = mesh.blendShapes.emplace_back(name).offsets;
        // Worked out only now, so shapes added after the BlendShape call are covered too.
        for (const Mesh::Vertex& vertex : vertices_) offsets.push_back(offset(vertex.position));
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

MeshBuilder::Path MeshBuilder::Curve(const Path& points, int steps) {
    if (points.size() < 3) return points;
    const auto point = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
    Path path;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vector3 chord = point(i + 1) - point(i);
        // Half the way between a point's neighbours is its slope. Adjoining pieces share it, so
        // the path has no kink; at the ends the missing neighbour is the end point itself.
        const Vector3 leaving = (point(i + 1) - point(i - 1)) / 2;
        const Vector3 arriving = (point(i + 2) - point(i)) / 2;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            path.push_back(point(i) + chord * SmoothStep(0, 1, t) + leaving * (t * (1 - t) * (1 - t)) -
                           arriving * (t * t * (1 - t)));
        }
    }
    // Each piece leaves out its end, so three points at 6 steps give 13.
    path.push_back(points.back());
    return path;
}

}  // namespace qs
