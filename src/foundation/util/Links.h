#pragma once

#include <string>

namespace qs {

/// The one way in which the game opens a web address. A kiosk refuses with a toast; anywhere else only http
/// and https are opened. An address that begins with "/" lies on the college's site. True when it opened.
bool OpenLink(const std::string& address);

}  // namespace qs
