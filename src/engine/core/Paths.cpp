/*
 * Finds the program's folders from the location of its executable, and reads and replaces whole
 * files.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace qs {

std::filesystem::path Paths::Install() {
    // Resolved once, on first use: /a/build/bin/game gives /a/build, so the default Var is /a/var.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

std::filesystem::path Paths::Content() { return Install() / "content"; }

std::filesystem::path Paths::Generated() { return Install() / "generated"; }

std::filesystem::path Paths::Var() {
    const char* chosen = std::getenv("QUARRYSTONE_VAR");
    return chosen && *chosen ? chosen : Install().parent_path() / "var";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it needs its own check.
    if (!file || std::filesystem::is_directory(path, ignored)) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, bool secret) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's folder because rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    bool written = file >= 0 && fchmod(file, secret ? 0600 : 0644) == 0;
    while (written && !bytes.empty()) {
        // One write may take only part of the bytes, so the loop goes on with the rest.
        const ssize_t count = write(file, bytes.data(), bytes.size());
        written = count > 0;
        if (written) bytes.remove_prefix(std::size_t(count));
    }
    // The data reaches the disk before the name does; otherwise a crash could leave the new name
    // on incomplete contents.
    written = written && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Saved first, because close and unlink may overwrite errno.
    const int error = errno;
    if (file >= 0) close(file);
    if (written) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace qs
