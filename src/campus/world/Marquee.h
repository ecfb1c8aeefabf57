#pragma once

namespace qs {

/// On clients: the graduation's marquee and photo frame, which the server's remote config puts up.
void BuildMarquee();

}  // namespace qs
