/*
 * Finds the website's file for a request path, and reads lecturers' names out of one of its
 * sheets. SiteFile splits the path into steps, checks them and tries two folders, answering with
 * the file's location and not its content. LecturersInSheet goes through SiteFile, so a sharing
 * link meets the same checks.
 */
#include "backend/Site.h"

#include <map>

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

std::string ContentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types{
        {".css", "text/css"},   {".html", "text/html; charset=utf-8"},
        {".jpg", "image/jpeg"}, {".m3u8", "application/vnd.apple.mpegurl"},
        {".mp4", "video/mp4"},  {".ogg", "audio/ogg"},
        {".png", "image/png"},  {".svg", "image/svg+xml"},
        {".ts", "video/mp2t"},  {".tsv", "text/tab-separated-values; charset=utf-8"},
    };
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

/// No step may climb out of the site, start again from the root, or name a hidden file.
bool StaysInside(const std::vector<std::string>& steps) {
    // Both ".." and ".git" fail by their dot, and "//etc" by the empty step left after its first
    // slash. A null character would cut the name short in a system call.
    return std::ranges::none_of(steps, [](const std::string& step) {
        return step.empty() || step.starts_with('.') || step.find('\0') != step.npos;
    });
}

}  // namespace

Answer SiteFile(std::string path) {
    // "/" becomes "index.html" and "/news/" becomes "news/index.html".
    if (path.ends_with('/')) path += "index.html";
    auto steps = Split(std::string_view(path).substr(path.starts_with('/')), '/');
    if (steps.size() == 3 && steps[0] == "sheets" && steps[2] == "export") steps = {steps[1] + ".tsv"};
    if (StaysInside(steps)) {
        // Content comes first, so a file there hides a generated one of the same path.
        for (const auto& root : {Paths::Content(), Paths::Generated()}) {
            const auto file = root / "site" / JoinWith(steps, "/");
            std::error_code ignored;
            // The overload with an error code keeps an unreadable path from throwing; it counts as
            // missing.
            if (std::filesystem::is_regular_file(file, ignored))
                return {.contentType = ContentTypeOf(file), .file = file};
        }
    }
    return {404, "There is no such page."};
}

std::vector<std::string> LecturersInSheet(const std::string& sharingLink) {
    // "/sheets/npcs/edit?x=1" gives "", "sheets", "npcs" and "edit". A link with a host starts
    // with "https:" instead of the empty step, which is how a sheet elsewhere is told apart.
    const auto steps = Split(Split(sharingLink, '?')[0], '/');
    if (steps.size() < 3 || !steps[0].empty() || steps[1] != "sheets") return {};
    const Answer sheet = SiteFile("/sheets/" + steps[2] + "/export");
    const auto text = sheet.file.empty() ? std::nullopt : ReadFile(sheet.file);
    if (!text) return {};

    std::vector<std::string> names;
    const auto rows = Split(*text, '\n');
    const auto header = Split(rows[0], '\t');
    const auto name = std::size_t(std::ranges::find(header, "Name") - header.begin());
    const auto email = std::size_t(std::ranges::find(header, "Staff e-mail") - header.begin());
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto cells = Split(rows[row], '\t');
        // The bound skips short rows, such as the empty one after a final newline. A row without a
        // staff e-mail is no lecturer.
        if (std::max(name, email) < cells.size() && !Trim(cells[email]).empty())
            names.push_back(Trim(cells[name]));
    }
    return names;
}

}  // namespace qs
