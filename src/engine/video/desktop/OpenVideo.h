#pragma once

namespace qs {

/// Makes the current peer's video players decode real videos.
void OpenVideo();

}  // namespace qs
