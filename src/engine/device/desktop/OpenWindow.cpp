#include "engine/device/desktop/OpenWindow.h"

#include "engine/core/Peer.h"
#include "engine/device/desktop/SdlWindow.h"
#include "engine/render/Quality.h"
#include "engine/render/desktop/GlRenderer.h"
#include "engine/ui/desktop/FreeTypeFonts.h"

namespace qs {

void OpenWindow(WindowKind kind) {
    InstallFonts();
    const auto window = std::make_shared<SdlWindow>(kind);
    Peer::Current().Install<Window>(window);
    Peer::Current().Install<Gpu>(MakeGlRenderer(*window));
    Quality::Level();  // So that a bad setting is reported now, once.
}

}  // namespace qs
