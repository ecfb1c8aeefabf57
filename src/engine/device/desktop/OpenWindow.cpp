#include "engine/device/desktop/OpenWindow.h"

#include "engine/core/Peer.h"
#include "engine/device/desktop/SdlWindow.h"
#include "engine/render/desktop/GlRenderer.h"

namespace qs {

void OpenWindow(WindowKind kind) {
    const auto window = std::make_shared<SdlWindow>(kind);
    Peer::Current().Install<Window>(window);
    Peer::Current().Install<Gpu>(MakeGlRenderer(*window));
}

}  // namespace qs
