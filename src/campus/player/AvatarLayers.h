#pragma once

#include "engine/core/Layers.h"

namespace qs {

constexpr int avatarLayer = 11;         ///< Only the pointer notices it, so a crowd never blocks a doorway.
constexpr int avatarTriggerLayer = 12;  ///< Of other players' avatars.
constexpr int leavesLayer = 13;

/// What an avatar can stand on: whatever blocks it, apart from its own body.
constexpr LayerMask footingLayers = rayLayers & ~MaskOf(avatarLayer);

}  // namespace qs
