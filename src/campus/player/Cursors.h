#pragma once

#include "player/camera/CursorManager.h"

namespace qs {

/// Paints the pointer's picture for that kind of interaction.
Bitmap PaintCursor(CursorInteractionTypes kind);

}  // namespace qs
