#pragma once

#include "engine/core/Peer.h"

namespace qs {

/// The device that the peer installed, or else `Service<Quiet>()`, where a test can see what was asked.
template <class Interface, class Quiet>
Interface& DeviceOr() {
    if (Interface* device = Device<Interface>()) return *device;
    return Service<Quiet>();
}

}  // namespace qs
