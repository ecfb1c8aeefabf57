#include "engine/core/Log.h"
#include "engine/device/Browser.h"
#include "engine/device/DeviceOr.h"
#include "engine/device/Gallery.h"
#include "engine/device/SecureStore.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/Storage.h"
#include "engine/web/Url.h"

namespace qs {

Storage& Storage::Get() { return DeviceOr<Storage, QuietStorage>(); }
SecureStore& SecureStore::Get() { return DeviceOr<SecureStore, QuietSecureStore>(); }
Gallery& Gallery::Get() { return DeviceOr<Gallery, QuietGallery>(); }
ShareSheet& ShareSheet::Get() { return DeviceOr<ShareSheet, QuietShareSheet>(); }
Browser& Browser::Get() { return DeviceOr<Browser, QuietBrowser>(); }

bool Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) {
        Log::Warning("Only http and https links are opened, not '{}'.", url);
        return false;
    }
    if (Show(url)) return true;
    Log::Warning("No browser could be started for {}", url);
    return false;
}

}  // namespace qs
