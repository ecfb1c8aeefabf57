/*
 * Builds the decorations package and writes it as decorations.glb into the folder for generated
 * files.
 */
#include "campus/grounds/DecorationsPackage.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"

int main(int argc, char** argv) {
    return qs::RunProgram(argc, argv, [](const std::vector<std::string>&) {
        qs::WriteFile(qs::Paths::Generated() / "decorations.glb", qs::MakeDecorationsPackage().ToGlb());
        return 0;
    });
}
