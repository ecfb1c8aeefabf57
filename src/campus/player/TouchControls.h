#pragma once

#include "engine/ui/Ui.h"

namespace qs {

/// Fills a layer of the heads-up display with a phone's controls: one set for each way of holding it.
/// Upright, they give way while the panel is shown, which lies over them there.
void BuildTouchControls(Ui layer, const Ref<Canvas>& panel);

}  // namespace qs
