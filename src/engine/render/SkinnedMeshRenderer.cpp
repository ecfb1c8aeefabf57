/*
 * Poses a mesh by its bones and shapes it by its blend weights. SetBones stores, for each bone,
 * the matrix from mesh space to that bone's space. Draw multiplies it by the bone's present world
 * matrix and queues the result, after rebuilding the shaped copy of the mesh if the mesh or a
 * weight has changed.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace qs {

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, Materials materials) : mesh(std::move(mesh)) {
    this->materials = std::move(materials);
}

void SkinnedMeshRenderer::SetBones(const std::vector<SceneObject*>& bones) {
    if (bones.size() > DrawQueue::mostBones) throw std::logic_error("a mesh has too many bones");

    // Measured from their common ancestor, since the figure as a whole may be scaled to zero just now.
    const SceneObject* ancestor = &object();
    // Climbs from this object until every bone lies inside the ancestor. If they share none it
    // ends as null, and toAncestor then walks up to the root.
    for (const SceneObject* bone : bones) {
        while (ancestor && !bone->IsInside(*ancestor)) ancestor = ancestor->Parent();
    }
    const auto toAncestor = [&](const SceneObject* from) {
        Matrix4 matrix;
        for (; from != ancestor; from = from->Parent())
            matrix =
                Matrix4::Compose(from->LocalPosition(), from->LocalRotation(), from->LocalScale()) * matrix;
        return matrix;
    };

    bones_.clear();
    for (SceneObject* bone : bones) {
        // bones_.size() is the number of the bone about to be added. Without a bind pose for it,
        // the matrix goes from this object up to the ancestor and down into the bone, as they
        // stand now.
        const bool given = mesh && bones_.size() < mesh->inverseBindPoses.size();
        bones_.push_back({bone, given ? mesh->inverseBindPoses[bones_.size()]
                                      : toAncestor(bone).Inverse() * toAncestor(&object())});
    }
}

float SkinnedMeshRenderer::BlendShapeWeight(std::size_t shape) const {
    return shape < weights_.size() ? weights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::size_t shape, float weight) {
    if (weight == BlendShapeWeight(shape)) return;
    if (shape >= weights_.size()) weights_.resize(shape + 1);
    weights_[shape] = weight;
    // Makes the next Draw see a mismatch and shape the mesh again.
    shapedFrom_ = nullptr;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds rest = mesh ? mesh->bounds : Bounds{};
    // Each side grows by half the diagonal: a mesh of 1 by 2 by 2 has a diagonal of 3, so its box
    // becomes 2.5 by 3.5 by 3.5.
    const Vector3 room = rest.Size() + Vector3::one * (rest.Size().Length() / 2);
    return Transformed(Bounds::Around(rest.Centre(), room), object().WorldMatrix());
}

// Weights seldom change, so a shaped copy is cheaper than shaping on the GPU in every frame.
void SkinnedMeshRenderer::ApplyBlendShapes() {
    // With no weights the mesh itself is shared and nothing is copied.
    shaped_ = shapedFrom_ = mesh;
    if (weights_.empty()) return;
    // Starts from the unshaped mesh each time, so offsets do not pile up from one change to the
    // next.
    Mesh shaped{mesh->vertices, mesh->indices, mesh->slots, mesh->bounds, mesh->skin};
    for (std::size_t shape = 0; shape < mesh->blendShapes.size(); ++shape) {
        // A weight may come from another player's profile.
        const float weight = BlendShapeWeight(shape);
        // A weight of 25 adds a quarter of the offsets; NaN and infinity count as 0.
        const float share = std::isfinite(weight) ? Clamp01(weight / 100) : 0;
        for (std::size_t i = 0; i < shaped.vertices.size(); ++i)
            shaped.vertices[i].position += mesh->blendShapes[shape].offsets[i] * share;
    }
    shaped_ = std::make_shared<const Mesh>(std::move(shaped));
}

void SkinnedMeshRenderer::Draw(DrawQueue& queue) {
    if (!mesh) return;
    if (shapedFrom_ != mesh) ApplyBlendShapes();

    matrices_.resize(mesh->skin.empty() ? 0 : bones_.size());
    for (std::size_t i = 0; i < matrices_.size(); ++i) {
        const auto& [bone, fromMesh] = bones_[i];
        // If the bone is gone, its vertices follow this object in their modelled pose.
        const Matrix4 matrix = bone ? bone->WorldMatrix() * fromMesh : object().WorldMatrix();
        // Writes the top three rows one after another from a matrix stored by columns: cell 7, the
        // y translation, comes from m[13].
        for (int cell = 0; cell < 12; ++cell) matrices_[i][cell] = matrix.m[cell % 4 * 4 + cell / 4];
    }
    // The queue keeps the addresses of shaped_ and materials, so both must stay in place until it
    // has been drawn.
    queue.models.push_back({&shaped_, &materials, object().WorldMatrix(), WorldBounds(), matrices_});
}

}  // namespace qs
