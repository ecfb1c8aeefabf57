#pragma once

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace qs {

/// "04 00 61", so that a test can write bytes out by hand.
inline std::string ToHex(std::string_view bytes) {
    std::vector<std::string> pairs;
    for (const char byte : bytes) pairs.push_back(Format("{:02X}", std::uint8_t(byte)));
    return JoinWith(pairs, " ");
}

inline std::string FromHex(std::string_view text) {
    std::string bytes;
    for (const std::string& pair : Split(text, ' ')) bytes += char(std::stoi(pair, nullptr, 16));
    return bytes;
}

}  // namespace qs
