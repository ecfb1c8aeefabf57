/*
 * Turns each shape's measures into lists of convex faces for AddShape. Many bodies are rings of
 * corners joined by Loft: Lathe spins a profile into rings, Prism stacks insets of an outline, and
 * Tube carries circles along a path. Other shapes call one of these with a profile or a tilt, or
 * list their faces outright. Corners run clockwise seen from outside. Faces that collapse to
 * nothing may be listed freely, since AddShape drops them.
 */
#include "engine/render/MeshBuilder.h"

namespace qs {
namespace {

using Path = MeshBuilder::Path;
using Outline = MeshBuilder::Outline;
using Faces = std::vector<Path>;

const Outline wholeTexture{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Growing headings run clockwise seen from above: 0 is +z, and 90 at radius 2 gives (2, y, 0).
Vector3 OnCircle(float heading, float radius, float y) {
    return {std::sin(Radians(heading)) * radius, y, std::cos(Radians(heading)) * radius};
}

/// Clockwise seen from above. A flat side faces +z, so that four sides make a square that is not turned.
Path Circle(float radius, float y, int sides) {
    Path ring;
    // The half step puts four corners at 45, 135, 225 and 315 degrees. The radius reaches the
    // corners, so a square of radius 1 has sides of about 1.41.
    for (int i = 0; i < sides; ++i)
        ring.push_back(OnCircle(360 * (float(i) + 0.5F) / float(sides), radius, y));
    return ring;
}

/// The wall through rings that each run clockwise, seen from the next one.
Faces Loft(const std::vector<Path>& rings) {
    Faces faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Path& low = rings[level - 1];
        const Path& high = rings[level];
        // Corners are paired by index, so all rings need the same number of them.
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            faces.push_back({low[i], low[next], high[next], high[i]});
        }
    }
    return faces;
}

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

/// Turns every face of a convex shape away from a point inside it.
Faces Outwards(Faces faces, Vector3 inside) {
    for (Path& face : faces) {
        // The cross product of a quad's diagonals. In a triangle back() is the third corner, and
        // the result is again its normal.
        const Vector3 normal = Cross(face[2] - face[0], face.back() - face[1]);
        if (Dot(normal, face[0] - inside) < 0) std::ranges::reverse(face);
    }
    return faces;
}

/// Positive where the way from a over b to c turns clockwise, seen from above.
float Turn(Vector3 a, Vector3 b, Vector3 c) { return Cross(b - a, c - b).y; }

/// Cuts a level clockwise polygon into triangles, an ear at a time.
Faces Triangulate(Path polygon) {
    Faces faces;
    // Ends at three corners, or when a whole round finds no ear; what is left becomes one face.
    // Six corners with an ear each time give four triangles.
    for (std::size_t i = 0, misses = 0; polygon.size() > 3 && misses < polygon.size();) {
        const std::size_t count = polygon.size();
        i %= count;
        const Vector3 a = polygon[(i + count - 1) % count];
        const Vector3 b = polygon[i];
        const Vector3 c = polygon[(i + 1) % count];
        const auto blocks = [&](Vector3 p) {
            // Points equal to a, b or c are passed over, else every ear would block itself. A
            // point on the rim does block.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) < 0 || std::ranges::any_of(polygon, blocks)) {
            ++i;
            ++misses;
            continue;
        }
        faces.push_back({a, b, c});
        // Afterwards i stands at the corner that followed, and the misses start again because the
        // polygon has changed.
        polygon.erase(polygon.begin() + std::ptrdiff_t(i));
        misses = 0;
    }
    faces.push_back(polygon);
    return faces;
}

/// How a point must move to lie one metre to the right of both the edge before it and the edge after it.
Vector3 Mitre(Vector3 before, Vector3 point, Vector3 after) {
    const Vector3 first = Cross(Vector3::up, point - before).Normalized();
    const Vector3 second = Cross(Vector3::up, after - point).Normalized();
    // A straight edge moves by 1, a right angle by 1.41 along its diagonal. The floor of 0.3 acts
    // on turns beyond about 134 degrees and keeps the move below 2.6.
    return (first + second) / std::max(1 + Dot(first, second), 0.3F);
}

// Needs a clockwise ring, whose right-hand side is its inside. With `by` at 0 it only sets the
// height.
Path Inset(const Path& ring, float by, float y) {
    Path inset;
    const std::size_t count = ring.size();
    for (std::size_t i = 0; i < count; ++i)
        inset.push_back(
            (ring[i] + Mitre(ring[(i + count - 1) % count], ring[i], ring[(i + 1) % count]) * by).WithY(y));
    return inset;
}

Faces Prism(const Outline& outline, float bottom, float top, float bottomBevel, float topBevel) {
    Path ring;
    for (const Vector2 point : outline) ring.push_back({point.x, 0, point.y});
    float area = 0;
    // Twice the signed area, negative when the outline runs anticlockwise. Inset, Loft and
    // Triangulate count on clockwise corners.
    for (std::size_t i = 2; i < ring.size(); ++i) area += Turn(ring[0], ring[i - 1], ring[i]);
    if (area < 0) std::ranges::reverse(ring);
    if (top == bottom) return Triangulate(Inset(ring, 0, top));

    // From the bottom up. Without a bevel two rings coincide, and the faces between them vanish.
    const std::vector rings{Inset(ring, bottomBevel, bottom), Inset(ring, 0, bottom + bottomBevel),
                            Inset(ring, 0, top - topBevel), Inset(ring, topBevel, top)};
    Faces faces = Loft(rings);
    for (const Path& face : Triangulate(rings.front())) faces.push_back(Reversed(face));
    for (const Path& face : Triangulate(rings.back())) faces.push_back(face);
    return faces;
}

/// Points of a circle about (0, y) in a lathe's profile, from one latitude to another.
void AddArc(Outline& profile, float radius, float y, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = Radians(Lerp(from, to, float(i) / float(steps)));
        profile.push_back({std::cos(latitude) * radius, y + std::sin(latitude) * radius});
    }
}

/// From -1 to 1, and the same wherever faces meet.
float Noise(Vector3 point, int seed) {
    std::uint32_t hash = std::uint32_t(seed) * 0x9E3779B9U;
    for (const float part : {point.x, point.y, point.z}) {
        // Rounding to 1/64 gives one hash to a corner that several faces reach with tiny
        // differences.
        hash = (hash ^ std::uint32_t(std::lround(part * 64))) * 0x85EBCA6BU;
        hash ^= hash >> 15;
    }
    return float(hash % 2001) / 1000 - 1;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vector3 size, float bevel) {
    const Vector3 half = size / 2;
    // A wider bevel would turn the sides inside out: a board 0.08 high allows 0.04 at most.
    bevel = std::min({bevel, half.x, half.y, half.z});

    // The point of a corner that lies on the side facing along `axis`. Signs are listed from that axis on.
    const auto point = [&](int axis, std::array<float, 3> signs, int onSide) {
        const std::array extent{half.x, half.y, half.z};
        std::array<float, 3> p;
        // For axis 1 the signs mean y, z, x. The coordinate that `onSide` counts keeps its full
        // extent, and the others draw back by the bevel.
        for (int i = 0; i < 3; ++i)
            p[(axis + i) % 3] = signs[i] * (extent[(axis + i) % 3] - (i == onSide ? 0 : bevel));
        return Vector3{p[0], p[1], p[2]};
    };
    Faces faces;
    // Six sides and, when bevelled, twelve strips along the edges and eight corner triangles.
    // Their winding is left to Outwards.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float a : {-1.0F, 1.0F}) {
            faces.push_back({point(axis, {a, -1, -1}, 0), point(axis, {a, -1, 1}, 0),
                             point(axis, {a, 1, 1}, 0), point(axis, {a, 1, -1}, 0)});
            if (bevel <= 0) continue;
            for (const float b : {-1.0F, 1.0F}) {
                faces.push_back({point(axis, {a, b, -1}, 0), point(axis, {a, b, 1}, 0),
                                 point(axis, {a, b, 1}, 1), point(axis, {a, b, -1}, 1)});
                // Axis 0 makes the four corners at -z and axis 1 the four at +z, so none is left
                // for axis 2.
                if (axis == 2) continue;
                const std::array corner{a, b, axis == 0 ? -1.0F : 1.0F};
                faces.push_back({point(0, corner, 0), point(0, corner, 1), point(0, corner, 2)});
            }
        }
    }
    return AddShape(Outwards(std::move(faces), {}));
}

MeshBuilder& MeshBuilder::Block(Vector3 size, float bevel) { return At({0, size.y / 2, 0}).Box(size, bevel); }

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (const Vector2 point : profile) rings.push_back(Circle(point.x, point.y, sides));

    // A flat end is one face, not a fan of many.
    Faces ends;
    // A last point on the axis, level with the one before, means a flat top. Two rings must stay
    // for the wall.
    if (rings.size() > 2 && profile.back() == Vector2{0, profile[profile.size() - 2].y}) {
        rings.pop_back();
        ends.push_back(rings.back());
    }
    if (rings.size() > 2 && profile[0] == Vector2{0, profile[1].y}) {
        rings.erase(rings.begin());
        ends.push_back(Reversed(rings.front()));
    }
    Faces faces = Loft(rings);
    faces.insert(faces.end(), ends.begin(), ends.end());
    return AddShape(std::move(faces));
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides, float bevel) {
    return Lathe({{0, 0}, {radius, 0}, {radius, height - bevel}, {radius - bevel, height}, {0, height}},
                 sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides, float topRadius) {
    // A top radius of 0 narrows the wall's quads to triangles and the top face to nothing.
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides) {
    Outline profile;
    AddArc(profile, radius, 0, -90, 90, std::max(sides / 2 + 1, 3));
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int sides) {
    // Radius 0.5 and height 2 put the arcs' centres at -0.5 and 0.5, and the band between the arcs
    // is the straight wall. A height below twice the radius leaves a ball.
    const float reach = std::max(height / 2 - radius, 0.0F);
    const int steps = std::max(sides / 4, 2);
    Outline profile;
    AddArc(profile, radius, -reach, -90, 0, steps);
    AddArc(profile, radius, reach, 0, 90, steps);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, int sides, int tubeSides) {
    Outline profile;
    // A whole circle, whose first and last points meet. Radius 1 and thickness 0.2 reach from 0.9
    // to 1.1.
    AddArc(profile, thickness / 2, 0, 0, 360, tubeSides);
    for (Vector2& point : profile) point.x += radius;
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Ico(float radius, int detail, float roughness, int seed) {
    const float y = 1 / std::sqrt(5.0F);
    Faces faces;
    for (int i = 0; i < 5; ++i) {
        // Even steps lie above and odd ones below. The remainder by 10 makes the last round meet
        // the first exactly.
        const auto at = [&](int step) {
            return OnCircle(36 * float((2 * i + step) % 10), 2 * y, step % 2 ? -y : y);
        };
        faces.insert(faces.end(), {{Vector3::up, at(0), at(2)},
                                   {at(0), at(1), at(2)},
                                   {at(1), at(3), at(2)},
                                   {Vector3::down, at(3), at(1)}});
    }
    for (int step = 0; step < detail; ++step) {
        // Each triangle becomes four, 20 then 80 then 320, and Normalized pushes the new corners
        // out to the unit ball.
        for (const Path& face : std::exchange(faces, {})) {
            const auto middle = [&](int i) { return (face[i] + face[(i + 1) % 3]).Normalized(); };
            for (int i = 0; i < 3; ++i) faces.push_back({face[i], middle(i), middle((i + 2) % 3)});
            faces.push_back({middle(0), middle(1), middle(2)});
        }
    }
    // Comes last, as Noise reads corners on the unit ball; the dents then keep their pattern at
    // any radius. Roughness 0.3 on radius 1 stays within 0.7 to 1.3.
    for (Path& face : faces) {
        for (Vector3& corner : face) corner *= radius * (1 + roughness * Noise(corner, seed));
    }
    return AddShape(std::move(faces));
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float height, float bevel) {
    return AddShape(Prism(outline, 0, height, 0, bevel));
}

MeshBuilder& MeshBuilder::Plate(const Outline& outline, float thickness, float bevel) {
    // Prism builds lying down; the tilt turns its z into y and its top towards -z.
    return At({}, {-90, 0, 0}).AddShape(Prism(outline, -thickness / 2, thickness / 2, bevel, bevel));
}

MeshBuilder& MeshBuilder::Wedge(Vector3 size) {
    // Plate draws the side view along x, and the turn about y brings its high end to +z.
    return At({}, {0, -90, 0}).Plate({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x);
}

MeshBuilder& MeshBuilder::Roof(Vector3 size, float hip) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    const Path eaves{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    // Length 4 and hip 1 run the ridge from -1 to 1; a hip of half the length or more ends in a
    // point.
    const Vector3 left{std::min(hip - x, 0.0F), size.y, 0};
    const Vector3 right{-left.x, size.y, 0};
    Faces faces = Loft({eaves, {left, left, right, right}});
    faces.push_back(Reversed(eaves));
    return AddShape(std::move(faces));
}

MeshBuilder& MeshBuilder::Sector(float innerRadius, float outerRadius, float from, float to, float height) {
    if (to < from) std::swap(from, to);
    constexpr float longestStep = 7.5F;
    // 90 degrees make 12 steps. Equal headings still make one, as the loop divides by it.
    const int steps = std::max(1, int(std::ceil((to - from) / longestStep)));
    std::vector<Path> sections;
    for (int i = 0; i <= steps; ++i) {
        const float heading = Lerp(from, to, float(i) / float(steps));
        sections.push_back({OnCircle(heading, innerRadius, height), OnCircle(heading, outerRadius, height),
                            OnCircle(heading, outerRadius, 0), OnCircle(heading, innerRadius, 0)});
    }
    Faces faces = Loft(sections);
    // A flat sector keeps only its upper side: the underside lies in the same plane, and the walls
    // have no area.
    if (height == 0)
        std::erase_if(faces,
                      [](const Path& face) { return Cross(face[2] - face[0], face[3] - face[1]).y <= 0; });
    faces.push_back(Reversed(sections.front()));
    faces.push_back(sections.back());
    return AddShape(std::move(faces));
}

MeshBuilder& MeshBuilder::Tile(Vector2 size) {
    const auto [x, z] = size / 2;
    return AddShape({{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}}, wholeTexture);
}

MeshBuilder& MeshBuilder::Panel(Vector2 size) { return At({}, {-90, 0, 0}).Tile(size); }

MeshBuilder& MeshBuilder::Disc(float radius, int sides) { return Face(Circle(radius, 0, sides)); }

MeshBuilder& MeshBuilder::Face(const Path& corners) { return AddShape(Faces(1, corners), wholeTexture); }

MeshBuilder& MeshBuilder::Ribbon(const Path& path, float width) {
    const auto side = [&](std::size_t i) {
        return Mitre(path[i == 0 ? 0 : i - 1], path[i], path[std::min(i + 1, path.size() - 1)]) * (width / 2);
    };
    Faces faces;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Neighbouring pieces share side(i) and so join without a gap. Each piece carries the
        // whole texture, with v running along the path.
        faces.push_back(
            {path[i - 1] - side(i - 1), path[i] - side(i), path[i] + side(i), path[i - 1] + side(i - 1)});
    }
    return AddShape(std::move(faces), wholeTexture);
}

MeshBuilder& MeshBuilder::Tube(const Path& path, float radius, int sides, std::optional<float> endRadius) {
    // Even an empty shape takes the pending placement, which would otherwise move the next one.
    if (path.size() < 2) return AddShape({});
    std::vector<Path> rings;
    Quaternion frame;  // Carried along the path, so that the tube does not twist.
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The sum of both directions sets the ring halfway through a bend; at the ends only one
        // counts.
        const Vector3 along = (path[i] - path[i == 0 ? 0 : i - 1]).Normalized() +
                              (path[std::min(i + 1, path.size() - 1)] - path[i]).Normalized();
        frame = Quaternion::FromTo(frame * Vector3::up, along) * frame;
        // Goes by the count of points, not by length: from 0.2 to 0 over three points gives 0.2,
        // 0.1 and 0.
        const float share = float(i) / float(path.size() - 1);
        Path& ring = rings.emplace_back(Circle(Lerp(radius, endRadius.value_or(radius), share), 0, sides));
        for (Vector3& point : ring) point = path[i] + frame * point;
    }
    Faces faces = Loft(rings);
    faces.push_back(Reversed(rings.front()));
    faces.push_back(rings.back());
    return AddShape(std::move(faces));
}

}  // namespace qs
