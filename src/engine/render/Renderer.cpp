/*
 * Keeps each peer's list of enabled renderers, gives a renderer materials of its own on demand,
 * and tests it against the cameras' views. A subclass that overrides OnEnable or OnDisable must
 * call these, or the list goes wrong.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/View.h"

namespace qs {
namespace {

PeerLocal<std::vector<Renderer*>> enabledRenderers;

}  // namespace

const std::vector<Renderer*>& Renderer::AllEnabled() { return enabledRenderers.Get(); }

void Renderer::OnEnable() {
    placeInList_ = enabledRenderers->size();
    enabledRenderers->push_back(this);
}

// The last renderer moves into the gap and learns its new place, so removal takes constant time
// but changes the list's order.
void Renderer::OnDisable() {
    auto& list = enabledRenderers.Get();
    list[placeInList_] = list.back();
    list[placeInList_]->placeInList_ = placeInList_;
    list.pop_back();
}

MaterialPtr Renderer::OwnMaterial(std::size_t slot) {
    while (materials.size() <= slot) materials.push_back(Material::Lit());
    own_.resize(materials.size());
    // own_ remembers the instance made here, so repeated calls return the same one, while a
    // material assigned since then is instanced afresh. An empty slot stays null.
    if (materials[slot] && materials[slot] != own_[slot])
        materials[slot] = own_[slot] = materials[slot]->Instance();
    return materials[slot];
}

Materials& Renderer::OwnMaterials() {
    // The bound is at least 1, so a renderer without materials still gets one.
    for (std::size_t slot = 0; slot < std::max<std::size_t>(materials.size(), 1); ++slot) OwnMaterial(slot);
    return materials;
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::AllEnabled(), [&](const Camera* camera) {
               return MaskHas(camera->cullingMask, object().Layer()) && View(*camera).Sees(WorldBounds());
           });
}

void VisibilityWatcher::OnLateFrame() {
    const auto* renderer = object().Find<Renderer>();
    const bool visible = renderer && renderer->IsVisible();
    if (std::exchange(visible_, visible) != visible) onVisibilityChanged.Raise(visible);
}

}  // namespace qs
