#pragma once

#include <functional>

namespace qs {

/// From now on, each call that the renderer makes into GL is marked as the driver's time (see ProcessorTime).
/// `find` gives the driver's own entry for a function's name. A call that is not listed in DriverCalls.cpp
/// counts as the program's own time, so keep the list whole when GL is called in a new way.
void MarkDriverCalls(const std::function<void*(const char* name)>& find);

}  // namespace qs
