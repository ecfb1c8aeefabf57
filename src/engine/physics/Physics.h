#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace qs {

enum class TriggerRule { Include, Ignore };

struct CastHit {
    Ref<Collider> collider;
    Vector3 point;  ///< On the collider's surface.
    Vector3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, travelled.
};

/// Questions about the current peer's colliders, as they stand at this moment.
namespace Physics {

constexpr Vector3 gravity{0, -9.81F, 0};

/// The nearest hit. Neither cast hits a box, sphere or capsule that it starts in.
std::optional<CastHit> RayCast(Ray ray, float length = infinity, LayerMask mask = rayLayers,
                               TriggerRule triggers = TriggerRule::Include);
std::optional<CastHit> SphereCast(Ray ray, float radius, float length = infinity, LayerMask mask = rayLayers,
                                  TriggerRule triggers = TriggerRule::Include);

std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask = allLayers,
                                     TriggerRule triggers = TriggerRule::Include);

/// Whether two layers block and trigger each other; at first all do. Casts and overlaps do not ask.
void SetLayersCollide(int first, int second, bool collide);

}  // namespace Physics
}  // namespace qs
