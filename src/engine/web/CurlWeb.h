#pragma once

#include <memory>

#include "engine/web/Web.h"

namespace qs {

/// The real web: libcurl, polled once a frame.
std::shared_ptr<Web> MakeCurlWeb();

}  // namespace qs
