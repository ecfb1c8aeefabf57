#pragma once

#include <cstdint>

namespace qs {

/// One bit for each of the 32 layers that a scene object can be on.
using LayerMask = std::uint32_t;

constexpr int defaultLayer = 0;
constexpr int ignoreRaysLayer = 2;
/// Seen only by the casts that name it, such as the camera's: what the lens keeps out of, though nothing
/// stands on it, bumps into it or is pointed at through it.
constexpr int cameraOnlyLayer = 3;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ... | 0);
}

constexpr bool MaskHas(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

constexpr LayerMask allLayers = ~LayerMask{0};

/// What a cast hits when it is given no mask.
constexpr LayerMask rayLayers = allLayers & ~MaskOf(ignoreRaysLayer, cameraOnlyLayer);

}  // namespace qs
