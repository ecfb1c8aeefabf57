#include "campus/grounds/Grounds.h"

#include "campus/GroundPlan.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace qs {

void BuildGrounds() {
    SceneObject& root = CreateObject("Grounds");
    const Vector3 size{plan::island.size.x, 2, plan::island.size.y};
    static const MeshPtr lawn = MeshBuilder().Paint(plan::island.colour).Box(size).Build();
    AddScenery(root, "Lawn", lawn, plan::island.centre + Vector3::down).object().Add<BoxCollider>(size);
}

void BuildTitleView() { CreateObject("Camera").Add<Camera>(); }

}  // namespace qs
