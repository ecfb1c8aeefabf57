/*
 * Loads authored JSON and turns an unreadable file or a JSON error into a StartupError that names
 * the file.
 */
#include "foundation/util/Catalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace qs {

void ReadCatalogue(const std::string& fileName, const std::function<void(const Json&)>& read) {
    const auto text = ReadFile(Paths::Content() / fileName);
    if (!text) throw StartupError(Format("content/{}: cannot be read", fileName));
    try {
        // Both the parsing and the callback run inside the try, so a JsonError that `read` raises
        // is wrapped too. Exceptions of other types pass through unchanged.
        read(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw StartupError(Format("content/{}: {}", fileName, error.what()));
    }
}

void RequireKnownKeys(const Json& entry, const std::vector<std::string>& keys) {
    for (const std::string& key : entry.Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) entry.Fail(Format("there is no field '{}'", key));
    }
}

}  // namespace qs
