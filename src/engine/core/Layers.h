#pragma once

#include <cstdint>

namespace qs {

/// One bit for each of the 32 layers that a scene object can be on.
using LayerMask = std::uint32_t;

constexpr int defaultLayer = 0;
constexpr int ignoreRaysLayer = 2;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ... | 0);
}

constexpr bool MaskHas(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

constexpr LayerMask allLayers = ~LayerMask{0};

/// What a cast hits when it is given no mask.
constexpr LayerMask rayLayers = allLayers & ~MaskOf(ignoreRaysLayer);

}  // namespace qs
