/*
 * Gathers renderers below an object, or across the scene, and changes their level of detail,
 * shadows or materials in bulk. Shadow switching works on a stored list, so the gathering has to
 * come first.
 */
#include "player/scenery/RendererTools.h"

#include "engine/core/Scene.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"

namespace qs {

void CollectLODs::OnStart() {
    // front() on an empty list would be undefined, so a group without levels gets one.
    if (LODGroup->levels.empty()) LODGroup->levels.emplace_back();
    LodGroup::Level& first = LODGroup->levels.front();
    for (MeshRenderer* renderer : object().FindAllInChildren<MeshRenderer>())
        first.renderers.emplace_back(renderer);
    first.screenHeight = 0.02F;
    LODGroup->size = LODSize;
}

void GatherRenderers::GatherChildRenderers() {
    // Appends to the list, so renderers entered by hand stay.
    for (Renderer* renderer : object().FindAllInChildren<Renderer>()) renderers.emplace_back(renderer);
}

void GatherRenderers::DisableAllShadowCasters() {
    for (Renderer* renderer : renderers) {
        // A listed renderer may have been destroyed since.
        if (renderer) renderer->castShadows = false;
    }
}

void ReplaceAllMaterials::ReplaceAllMeshRendererMaterials() {
    for (MeshRenderer* renderer : FindAllInScene<MeshRenderer>()) {
        // Fills every slot of the mesh: three slots get three entries. The former materials are
        // not kept.
        if (renderer->mesh) renderer->materials.assign(renderer->mesh->SlotCount(), replacementMaterial);
    }
}

}  // namespace qs
