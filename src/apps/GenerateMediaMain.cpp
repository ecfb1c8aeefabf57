#include "campus/media/GenerateMedia.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/web/Signature.h"

/// The arguments are the generator's own source files: when one changes, everything is made anew.
int main(int argc, char** argv) {
    return qs::RunProgram(argc, argv, [](const std::vector<std::string>& sourceFiles) {
        std::string sources;
        for (const std::string& file : sourceFiles) sources += qs::ReadFile(file).value_or("");
        qs::GenerateMedia(qs::Sha256Hex(sources));
        return 0;
    });
}
