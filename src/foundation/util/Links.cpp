/*
 * Sends an address through SiteUrl to the device's browser and returns its answer, unless kiosk
 * mode turns it into a toast and false.
 */
#include "foundation/util/Links.h"

#include "engine/device/Browser.h"
#include "foundation/account/BackendClient.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/ui/UIErrorDisplay.h"

namespace qs {

bool OpenLink(const std::string& address) {
    if (!QSNetworkManager::kioskMode) return Browser::Get().Open(SiteUrl(address));
    UIErrorDisplay::Instance()->ShowError("URLs disabled in Kiosk mode");
    return false;
}

}  // namespace qs
