/*
 * Opens an offscreen window for a peer, reads its frames back as bitmaps, and gives the test
 * library a matcher and a printer for colours.
 */
#include "support/TestWindow.h"

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/device/desktop/OpenWindow.h"
#include "engine/render/Gpu.h"

namespace qs {

void OpenTestWindow(Peer& peer, int width, int height) {
    const Peer::Scope scope(peer);
    // OpenWindow takes no size, so the settings must hold it beforehand.
    Service<Settings>().Set("window.width", std::to_string(width));
    Service<Settings>().Set("window.height", std::to_string(height));
    OpenWindow(WindowKind::Offscreen);
}

Bitmap Screenshot(TestPeer& peer, const std::string& name) {
    peer.Frame();
    const Bitmap picture = peer.Do(CaptureScreen);
    const char* folder = std::getenv("QUARRYSTONE_SHOTS");
    if (folder && !name.empty())
        WriteFile(std::filesystem::path(folder) / (name + ".png"), picture.EncodePng());
    return picture;
}

testing::Matcher<Colour> IsColour(Colour expected, float tolerance) {
    using testing::Field, testing::FloatNear;
    // Alpha is not compared. An expected 0.5 with a tolerance of 0.03 accepts 0.47 to 0.53.
    return testing::AllOf(Field("r", &Colour::r, FloatNear(expected.r, tolerance)),
                          Field("g", &Colour::g, FloatNear(expected.g, tolerance)),
                          Field("b", &Colour::b, FloatNear(expected.b, tolerance)));
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Colour.
void PrintTo(const Colour& colour, std::ostream* out) {
    *out << Format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", colour.r, colour.g, colour.b, colour.a);
}

}  // namespace qs
