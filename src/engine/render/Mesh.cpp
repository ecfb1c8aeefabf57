/*
 * Copies slot triangles, fits bounds and carries normals through placements.
 */
#include "engine/render/Mesh.h"

namespace qs {

void Mesh::AppendSlot(std::size_t slot, std::uint32_t firstVertex, bool turnOver,
                      std::vector<std::uint32_t>& target) const {
    const auto [first, count] = SlotAt(slot);
    // Turning over reads the run backwards: 0 1 2 becomes 2 1 0, which reverses the winding.
    for (std::uint32_t i = 0; i < count; ++i)
        target.push_back(firstVertex + indices[first + (turnOver ? count - 1 - i : i)]);
}

void Mesh::FitBounds() {
    // Starts at a vertex, since a box begun at the origin would always include it.
    bounds = vertices.empty() ? Bounds{} : Bounds::Around(vertices[0].position, {});
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
}

NormalMatrix::NormalMatrix(const Matrix4& placement) {
    const Vector3 x = placement.Column(0);
    const Vector3 y = placement.Column(1);
    const Vector3 z = placement.Column(2);
    const float volume = Dot(Cross(x, y), z);
    // Cross products over the volume make the inverse transpose, which keeps normals square to
    // unevenly scaled surfaces. A flattened placement must not divide by zero.
    const float scale = volume == 0 ? 1 : 1 / volume;
    columns = {Cross(y, z) * scale, Cross(z, x) * scale, Cross(x, y) * scale};
    mirrors = volume < 0;
}

Vector3 NormalMatrix::Transform(Vector3 normal) const {
    return (columns[0] * normal.x + columns[1] * normal.y + columns[2] * normal.z).Normalized();
}

}  // namespace qs
