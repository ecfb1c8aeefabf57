#pragma once

#include "engine/render/ModelPackage.h"

namespace qs {

/// The flowers, tufts and bushes. Nothing in it is solid, so the campus plays the same without it.
ModelPackage MakeDecorationsPackage();

}  // namespace qs
