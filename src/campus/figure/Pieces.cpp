/*
 * Turns functions of two parameters into meshes. AddSheet samples a surface on a grid and derives
 * its normals, and AddCap describes hair or a shell as such a surface, from the crown to a given
 * edge. Star supplies a plain outline.
 */
#include "campus/figure/Pieces.h"

namespace qs::pieces {

using anatomy::OnHead;

void AddSheet(MeshBuilder& mesh, int columns, int rows, const std::function<Vector3(float, float)>& point,
              Colour top, Colour bottom) {
    Mesh sheet;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = float(column) / float(columns);
            const float v = float(row) / float(rows);
            // Just inside the sheet, because it may draw together into a point at its ends.
            const float inner = Clamp(v, 0.03F, 0.97F);
            const Vector3 across = point(u + 0.01F, inner) - point(u - 0.01F, inner);
            const Vector3 down = point(u, inner + 0.03F) - point(u, inner - 0.03F);
            // The product of two short steps is tiny, so it is enlarged before it is normalised.
            sheet.vertices.push_back(
                {point(u, v), (Cross(down, across) * 1e4F).Normalized(), {}, Lerp(top, bottom, v)});
            if (row == 0 || column == 0) continue;
            const auto here = std::uint32_t(sheet.vertices.size() - 1);
            const auto above = here - std::uint32_t(columns + 1);
            sheet.indices.insert(sheet.indices.end(), {above - 1, here - 1, here, above - 1, here, above});
        }
    }
    mesh.Append(sheet);
}

void AddCap(MeshBuilder& mesh, const Cap& cap) {
    constexpr int rows = 7;
    constexpr float rim = float(rows - 1) / rows;  // The last row turns in to meet the skin.
    const auto point = [&](float u, float v) {
        // Wrapping makes u = 0 and u = 1 the same yaw, -180, which closes the shell at the back.
        const float yaw = Repeat(u * 360, 360) - 180;
        const float edge = cap.edge(yaw);
        // Row 6 of 7 lands exactly on the edge; the last row then goes 0.008 beneath the skin.
        const float pitch = Lerp(90, edge, v / rim);
        Vector3 outside = OnHead(yaw, pitch, cap.lift);
        if (pitch < 0)
            outside = Lerp(outside, OnHead(yaw, 0, cap.lift).WithY(Radians(pitch) * 0.25F), cap.hang);
        return Lerp(outside, OnHead(yaw, std::max(edge, -55.0F) - 2, -0.008F), InverseLerp(rim, 1, v));
    };
    AddSheet(mesh, cap.columns, rows, point, cap.top, cap.bottom);
}

MeshBuilder::Outline Star(float radius) {
    MeshBuilder::Outline outline;
    for (int i = 0; i < 10; ++i) {
        const float angle = Radians(36 * float(i));
        outline.push_back(Vector2{std::sin(angle), std::cos(angle)} * (i % 2 ? radius * 0.55F : radius));
    }
    return outline;
}

}  // namespace qs::pieces
