#pragma once

#include "engine/render/StaticBatches.h"
#include "engine/render/desktop/SurfacePass.h"

namespace qs {

/// The world's depth as the sun sees it, around what the camera sees.
class ShadowMap {
public:
    /// Draws it again where that is needed, and binds it to texture unit 1.
    Lighting::Shadows Update(const View& view, Vector3 towardsSun, StaticBatches& batches, SurfacePass& pass);

private:
    std::optional<gl::Target> target_;
    Lighting::Shadows shadows_{};

    // What the map was drawn for.
    Vector3 centre_;
    Vector3 towardsSun_;
    std::optional<std::uint64_t> keptCasters_;
};

}  // namespace qs
