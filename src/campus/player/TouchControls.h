#pragma once

namespace qs {

/// Adds a phone's controls to the heads-up display: one set for each way of holding it.
void BuildTouchControls();

}  // namespace qs
