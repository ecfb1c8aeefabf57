#pragma once

#include <string>
#include <vector>

#include "Venue.h"

namespace qs {

/// The share of a core that a bare ENet loop needs to move that traffic, which took `seconds`, to and from
/// that many peers.
double MeasureFloor(int peers, const Traffic& traffic, double seconds);

/// The bare loop itself, run as a process of its own.
int ServeFloor(const std::vector<std::string>& arguments);

}  // namespace qs
