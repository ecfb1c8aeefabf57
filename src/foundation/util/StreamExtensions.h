#pragma once

#include "engine/core/Random.h"

namespace qs::StreamExtensions {

/// Shuffles in place, with the system's cryptographic generator.
template <class List>
void Shuffle(List& list) {
    for (std::size_t count = list.size(); count > 1; --count) {
        std::uint64_t draw = 0;  // Wide enough that the remainder favours no place noticeably.
        for (const std::uint8_t byte : Random::SecureBytes(sizeof draw)) draw = draw << 8 | byte;
        std::swap(list[draw % count], list[count - 1]);
    }
}

}  // namespace qs::StreamExtensions
