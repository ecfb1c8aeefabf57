/*
 * Runs the measurement that the arguments ask for and makes the exit status from its outcome. The
 * --floor and --client forms are settled first, and the other arguments are read as pairs of name
 * and value. Of those, --churn, --attack and --full-house each run alone, the earlier one winning,
 * and --visitors measures a single crowd. Without any of these, five crowds of growing size come
 * first, then the empty server, the login rush and the client. Only dropped visitors in a crowd
 * give status 1.
 */
#include <fstream>

#include <sys/resource.h>

#include "Benchmarks.h"
#include "Floor.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

constexpr const char* usage =
    "Usage: ./run bench [--visitors N] [--seconds N] [--json FILE] | --client [--display :N] | "
    "--churn MINUTES | --attack SECONDS | --full-house VISITORS";

/// Every bot has a socket of its own.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit up to the hard one without special rights.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// False when anybody was dropped.
bool MeasureCrowds(const std::vector<int>& sizes, int seconds, const std::string& jsonFile) {
    fmt::print(
        "visitors  cpu_share  floor_cpu_share  frame_p99_ms  down_kb_per_s  rss_mb  chat_p99_ms  dropped\n");
    std::vector<CrowdResult> results;
    for (const int size : sizes) {
        const CrowdResult& row = results.emplace_back(MeasureCrowd(size, seconds));
        fmt::print("{:8}  {:9.3f}  {:15.3f}  {:12.1f}  {:13.1f}  {:6.0f}  {:11.0f}  {:7}\n", row.visitors,
                   row.cpu_share, row.floor_cpu_share, row.frame_p99_ms, row.down_kb_per_s, row.rss_mb,
                   row.chat_p99_ms, row.dropped);
        // Written anew after every crowd with all rows so far, so a run that is cut short keeps
        // the crowds it finished.
        std::ofstream(jsonFile) << ToJson(results).ToText() << '\n';
    }
    return std::ranges::all_of(results, [](const CrowdResult& row) { return row.dropped == 0; });
}

int RunBench(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments[0] == "--floor") return ServeFloor(arguments);
    // Flushes at each line end, so that rows show up at once even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AllowManyFiles();
    if (!arguments.empty() && arguments[0] == "--client") {
        if (arguments.size() == 3 && arguments[1] == "--display") return MeasureClient(arguments[2]), 0;
        if (arguments.size() != 1) throw StartupError(usage);
        MeasureClient();
        return 0;
    }

    std::map<std::string, std::string> options{
        {"--visitors", ""}, {"--seconds", "20"},  {"--churn", ""},
        {"--attack", ""},   {"--full-house", ""}, {"--json", Paths::Install() / "bench.json"}};
    // Steps over name and value together. An unknown name, or a last name without its value, ends
    // in the usage text.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (!options.contains(arguments[i]) || i + 1 == arguments.size()) throw StartupError(usage);
        options[arguments[i]] = arguments[i + 1];
    }
    const auto number = [&](const char* name) {
        // Text that is no number becomes 0, which the range check below refuses with the same
        // message.
        const int value = ParseInt(options[name]).value_or(0);
        if (value < 1 || value > 2000) throw StartupError(Format("{} takes a number from 1 to 2000.", name));
        return value;
    };

    if (!options["--churn"].empty()) {
        MeasureChurn(number("--churn"));
        return 0;
    }
    if (!options["--attack"].empty()) {
        MeasureAttack(number("--attack"));
        return 0;
    }
    if (!options["--full-house"].empty()) {
        MeasureFullHouse(number("--full-house"));
        return 0;
    }
    if (!options["--visitors"].empty())
        return MeasureCrowds({number("--visitors")}, number("--seconds"), options["--json"]) ? 0 : 1;
    // Kept until the end, so that the other measurements still run after a crowd has lost
    // somebody.
    const bool nobodyDropped =
        MeasureCrowds({64, 128, 250, 500, 1000}, number("--seconds"), options["--json"]);
    MeasureEmptyServer();
    MeasureLoginRush();
    MeasureClient();
    return nobodyDropped ? 0 : 1;
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) { return qs::RunProgram(argc, argv, qs::RunBench); }
