#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qs {

/// One way in for outside input. It may refuse an input, but must not crash, hang or upset a sanitizer.
struct FuzzTarget {
    std::vector<std::string> seeds;
    std::function<void(const std::string& input)> run;
};

struct NamedFuzzTarget {
    const char* name;
    FuzzTarget (*make)();
};

const std::vector<NamedFuzzTarget>& FuzzTargets();

FuzzTarget ServerPacketTarget();
FuzzTarget ClientPacketTarget();

}  // namespace qs
