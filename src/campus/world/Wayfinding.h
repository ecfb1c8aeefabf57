#pragma once

namespace qs {

/// On clients: the map, the destination marker, the compass, the place label and the map panel.
void BuildWayfinding();

}  // namespace qs
