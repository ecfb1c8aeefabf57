#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace qs {

/// Something the person who started the program must put right. Its text is the one line they are shown.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The class's name without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Reports the use of an empty Ref or an absent record.
[[noreturn]] void ThrowEmpty(const char* where);

/// Logs the exception that is being handled. `owner` names whose code failed, when that is known.
void ReportFailure(std::string_view what, const std::type_info* owner = nullptr);

/// Runs a hook, listener or message so that an exception ends only that, with a log line.
template <class Work>
void Guarded(std::string_view what, const std::type_info* owner, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportFailure(what, owner);
    }
}

}  // namespace qs
