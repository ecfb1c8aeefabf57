#include "engine/device/desktop/OpenWindow.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/core/Peer.h"
#include "engine/device/desktop/SdlWindow.h"
#include "engine/render/Quality.h"
#include "engine/render/desktop/GlRenderer.h"
#include "engine/ui/desktop/FreeTypeFonts.h"

namespace qs {
namespace {

/// Once the GL driver is unloaded, what its globals hold would look like a leak to the sanitizer.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto list = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(list, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

void OpenWindow(WindowKind kind) {
    InstallFonts();
    const auto window = std::make_shared<SdlWindow>(kind);
    Peer::Current().Install<Window>(window);
    Peer::Current().Install<Gpu>(MakeGlRenderer(*window));
    KeepDriverLoaded();
    Quality::Level();  // So that a bad setting is reported now, once.
}

}  // namespace qs
