#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

/// The current peer's dice.
namespace qs::Random {

/// From `low` up to but without `high`; `low` when that range is empty.
int Int(int low, int high);
float Float(float low = 0, float high = 1);
Vector3 InsideUnitSphere();

/// The list must not be empty.
template <class List>
auto& Pick(List& list) {
    return list.at(std::size_t(Int(0, int(list.size()))));
}

/// From the system's cryptographic generator: never repeatable, and safe on any thread.
std::vector<std::uint8_t> SecureBytes(std::size_t count);

/// The same as lower-case hexadecimal text, for IDs and secrets.
std::string SecureHex(std::size_t byteCount);

}  // namespace qs::Random
