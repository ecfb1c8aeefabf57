#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Shapes.h"
#include "engine/render/Mesh.h"

namespace qs {

class RigidBody;
struct Geometry;
struct Volume;

/// A shape that blocks bodies and casts, or, as a trigger, only reports what overlaps it. It follows its
/// object, belongs to the nearest RigidBody at or above that, and is absent while scaled to zero.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// In the object's own space.
    Vector3 Centre() const { return centre_; }
    void SetCentre(Vector3 centre);

    /// Null for a collider that stands alone.
    RigidBody* Body() const;

    Bounds WorldBounds() const;

    /// The shape at the given scale of its object, around its centre.
    virtual Geometry GeometryAt(Vector3 scale) const = 0;

protected:
    friend class RigidBody;

    void MarkChanged();

    Vector3 centre_;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<Volume> volume_;  ///< From the first enabling on.
    bool trigger_ = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::one, Vector3 centre = {});

    Vector3 Size() const { return size_; }
    Geometry GeometryAt(Vector3 scale) const override;

private:
    Vector3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5F, Vector3 centre = {});

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Geometry GeometryAt(Vector3 scale) const override;

private:
    float radius_;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5F, float height = 2, Vector3 centre = {});

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    Geometry GeometryAt(Vector3 scale) const override;

private:
    float radius_;
    float height_;
};

/// A hollow surface for scenery. It does not hold up a dynamic body that it belongs to.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {}

    Geometry GeometryAt(Vector3 scale) const override;

private:
    MeshPtr mesh_;
};

}  // namespace qs
