#pragma once

#include <string>

namespace qs {

/// Whether a version such as "1.4.2" meets a rule: "<=B", "A<=B", "<B", "A<B" (from A on), "=V" or "V,W,X".
/// A missing component counts below 0, and a version that does not parse meets nothing.
bool MeetsVersionRule(const std::string& version, const std::string& rule);

}  // namespace qs
