#pragma once

namespace qs {

/// The island with its buildings and landmarks, what lies beneath it, and on a client the sky.
void BuildGrounds();

/// The island alone, under a slowly circling camera.
void BuildTitleView();

}  // namespace qs
