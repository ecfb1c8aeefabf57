/*
 * Flattens TOML files into one map of texts, each tagged with a kind. The bundled file fills the
 * map and thereby fixes the keys and kinds; later sources go through Set, which checks them
 * against it. The getters parse the stored text again on each call.
 */
#include "engine/core/Settings.h"

#include <cstdlib>

#include <toml++/toml.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace qs {

Settings::Settings() : values_(ReadToml(Paths::Install() / "quarrystone.toml")) {
    if (const char* own = std::getenv("QUARRYSTONE_SETTINGS"); own && *own) {
        // Only the text is taken over; the kind stays that of the bundled file. A whole number
        // given for a Float setting is thus judged as text by ParseFloat.
        for (auto& [key, value] : ReadToml(own)) Set(key, std::move(value.text));
    }
    // Set replaces only the text of an existing entry, so changing the map inside this loop is
    // harmless to the iteration.
    for (const auto& [key, value] : values_) {
        // The key "audio.volume" is looked up as QUARRYSTONE_AUDIO_VOLUME.
        const std::string variable = "QUARRYSTONE_" + ToUpper(ReplaceAll(key, ".", "_"));
        if (const char* text = std::getenv(variable.c_str())) Set(key, text);
    }
}

const std::string& Settings::Text(const std::string& key) const { return Find(key).text; }

// The kind is not checked here: any text other than "true" reads as false.
bool Settings::Bool(const std::string& key) const { return Text(key) == "true"; }

float Settings::Float(const std::string& key) const { return ParseFloat(Text(key)).value(); }

int Settings::Int(const std::string& key) const { return ParseInt(Text(key)).value(); }

// Both bounds are allowed. The range is checked on reading, as Set knows only the kind.
int Settings::Int(const std::string& key, int least, int most) const {
    const int value = Int(key);
    if (value >= least && value <= most) return value;
    throw StartupError(Format("The setting {} must be from {} to {}, not {}.", key, least, most, value));
}

// Everything is checked before the assignment, so a rejected value leaves the old one in place.
// Text settings accept anything.
void Settings::Set(const std::string& key, std::string value) {
    const Kind kind = Find(key).kind;
    const char* expected = nullptr;
    if (kind == Kind::Bool && value != "true" && value != "false") expected = "true or false";
    if (kind == Kind::Int && !ParseInt(value)) expected = "a whole number";
    if (kind == Kind::Float && !ParseFloat(value)) expected = "a number";
    if (expected) throw StartupError(Format("The setting {} must be {}, not '{}'.", key, expected, value));
    values_.at(key).text = std::move(value);
}

const Settings::Value& Settings::Find(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) throw StartupError(Format("There is no setting {}.", key));
    return found->second;
}

// Tables recurse with their name added to the key, so volume = 0.5 under [audio] becomes
// "audio.volume" with Kind::Float. TOML reads 1 as an integer and 1.0 as a float, so how a default
// is written decides which overrides pass.
std::map<std::string, Settings::Value> Settings::ReadToml(const std::filesystem::path& path) {
    std::map<std::string, Value> values;
    const std::function<void(const std::string&, const toml::node&)> read = [&](auto& key, auto& node) {
        if (const toml::table* table = node.as_table()) {
            for (const auto& [name, child] : *table)
                read((key.empty() ? "" : key + ".") + std::string(name), child);
        } else if (node.is_string()) {
            values[key] = {Kind::Text, node.as_string()->get()};
        } else if (node.is_boolean()) {
            values[key] = {Kind::Bool, node.as_boolean()->get() ? "true" : "false"};
        } else if (node.is_integer()) {
            values[key] = {Kind::Int, std::to_string(node.as_integer()->get())};
        } else if (node.is_floating_point()) {
            values[key] = {Kind::Float, Format("{}", node.as_floating_point()->get())};
        } else {
            // Arrays and dates end up here.
            throw StartupError(Format("The setting {} must be a text, a number, true or false.", key));
        }
    };
    try {
        read("", toml::parse_file(path.string()));
    } catch (const toml::parse_error& error) {
        throw StartupError(
            Format("{}, line {}: {}", path.string(), error.source().begin.line, error.description()));
    }
    return values;
}

}  // namespace qs
