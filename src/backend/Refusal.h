#pragma once

#include <stdexcept>

#include "backend/Calls.h"

namespace qs {

/// Ends a call with an error whose message the caller may see.
struct Refusal : std::runtime_error {
    Refusal(calls::ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    calls::ErrorCode code;
};

inline void RequireValid(bool holds, const char* message) {
    if (!holds) throw Refusal(calls::InvalidRequest, message);
}

}  // namespace qs
