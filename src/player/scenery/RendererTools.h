#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace qs {

class LodGroup;
class Renderer;

/// Puts the meshes at and below its object into the first level of a group, which hides them when far away.
class CollectLODs : public Component {
public:
    Ref<LodGroup> LODGroup;
    float LODSize = 3;

private:
    void OnStart() override;
};

/// An authoring aid for switching off the shadows of a whole tree.
class GatherRenderers : public Component {
public:
    std::vector<Ref<Renderer>> renderers;

    void GatherChildRenderers();
    void DisableAllShadowCasters();
};

/// An authoring aid for seeing the whole scene in one material.
class ReplaceAllMaterials : public Component {
public:
    MaterialPtr replacementMaterial;

    void ReplaceAllMeshRendererMaterials();
};

}  // namespace qs
