/*
 * Builds the readable texts for failures: demangled type names, the error for empty access, and a
 * log line for a caught exception.
 */
#include "engine/core/Errors.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace qs {

std::string TypeName(const std::type_info& type) {
    return ReplaceAll(boost::core::demangle(type.name()), "qs::", "");
}

void ThrowEmpty(const char* where) { throw std::logic_error(fmt::format("nothing is there: {}", where)); }

void ReportFailure(std::string_view what, const std::type_info* owner) {
    const std::string place = owner ? fmt::format("{} of {}", what, TypeName(*owner)) : std::string(what);
    try {
        // Rethrowing recovers the exception's type, so this must run inside a catch block; with
        // nothing being handled, it ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", place, error.what());
    } catch (...) {
        Log::Error("{} failed", place);
    }
}

}  // namespace qs
