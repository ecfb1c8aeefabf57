#pragma once

#include "engine/render/Bitmap.h"
#include "support/TestPeer.h"

namespace qs {

/// Gives the peer a window with real GL that needs no display. From then on each of its frames is drawn.
void OpenTestWindow(Peer& peer, int width = 1280, int height = 720);

/// Runs one frame and gives its picture. When QUARRYSTONE_SHOTS names a folder, a picture that has a name is
/// also saved there as NAME.png.
Bitmap Screenshot(TestPeer& peer, const std::string& name = {});

/// Each of red, green and blue lies within `tolerance` of the expected colour's.
testing::Matcher<Colour> IsColour(Colour expected, float tolerance = 0.03F);

void PrintTo(const Colour& colour, std::ostream* out);

}  // namespace qs
