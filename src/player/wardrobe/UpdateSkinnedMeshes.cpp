/*
 * Waits for a dressing to be announced and, if it was the source mesh that was dressed, copies its
 * body weights to the target.
 */
#include "player/wardrobe/UpdateSkinnedMeshes.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "player/wardrobe/Wardrobe.h"

namespace qs {

void UpdateSkinnedMeshes::OnEnable() { Listen(Wardrobe::OnWardrobeApplied, &UpdateSkinnedMeshes::CopyShape); }

void UpdateSkinnedMeshes::CopyShape(SkinnedMeshRenderer* dressed) {
    if (!dressed || dressed != sourceRenderer) return;
    targetRenderer->SetBlendShapeWeight(0, dressed->BlendShapeWeight(0));
    // Weights 1 and 2 are added here: 30 and 20 give 50.
    targetRenderer->SetBlendShapeWeight(1, dressed->BlendShapeWeight(1) + dressed->BlendShapeWeight(2));
    targetRenderer->SetBlendShapeWeight(2, dressed->BlendShapeWeight(2));
}

}  // namespace qs
