#pragma once

#include <string>

namespace qs::NameRules {

/// A name's length in UTF-16 units, as the name field counts it.
constexpr int shortest = 3;
constexpr int longest = 25;

/// Whether a name may be shown to everyone: of a fit length, and without a word of abuse. The game server and
/// the backend both hold names to this.
bool IsFit(const std::string& name);
bool HasFitLength(const std::string& name);

}  // namespace qs::NameRules
