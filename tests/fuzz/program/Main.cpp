// The libFuzzer program. FUZZ_TARGET names the target; its seeds are written into the folder FUZZ_CORPUS.
#include "engine/core/Paths.h"
#include "fuzz/FuzzTargets.h"

namespace {

qs::FuzzTarget* target = nullptr;  // Never destroyed: its peers would outlive the statics that they use.

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const qs::NamedFuzzTarget& each : qs::FuzzTargets()) {
        if (name && std::string_view(name) == each.name) target = new qs::FuzzTarget(each.make());
    }
    if (!target) throw std::runtime_error("FUZZ_TARGET names no target.");
    if (const char* corpus = std::getenv("FUZZ_CORPUS")) {
        for (std::size_t index = 0; index < target->seeds.size(); ++index)
            qs::WriteFile(std::filesystem::path(corpus) / fmt::format("seed-{}", index),
                          target->seeds[index]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    target->run(std::string(bytes, size));
    return 0;
}
