/*
 * Replays a fuzz target's inputs as ordinary parameterised tests: its seeds, the first half of
 * each seed, and the files kept for it under FUZZ_FINDS.
 */
#include <gmock/gmock.h>

#include "engine/core/Paths.h"
#include "fuzz/FuzzTargets.h"

namespace qs {
namespace {

class Fuzz : public testing::TestWithParam<NamedFuzzTarget> {};
INSTANTIATE_TEST_SUITE_P(Each, Fuzz, testing::ValuesIn(FuzzTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Fuzz, SurvivesItsSeedsTheirHalvesAndEveryFind) {
    const FuzzTarget target = GetParam().make();
    ASSERT_FALSE(target.seeds.empty());
    const auto finds = std::filesystem::path(FUZZ_FINDS) / GetParam().name;
    // A target without finds may have no folder, and directory_iterator would throw on a missing
    // one.
    if (exists(finds)) {
        for (const auto& file : std::filesystem::directory_iterator(finds))
            target.run(ReadFile(file).value());
    }
    for (const std::string& seed : target.seeds) {
        target.run(seed);
        target.run(seed.substr(0, seed.size() / 2));
    }
}

}  // namespace
}  // namespace qs
