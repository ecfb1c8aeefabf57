#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/events/LMWebEvent.h"

namespace qs {

/// The cards of the website's events page, in its order. One that lacks its title, its picture's node or its
/// link is none.
using EventCards = std::vector<std::optional<LMWebEvent>>;

/// Safe on a worker. The result always fits into a network message, however large the page is.
EventCards ReadEventsPage(const std::string& html);

}  // namespace qs
