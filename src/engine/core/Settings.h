#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qs {

/// The deployment's settings, by "section.key". The bundled quarrystone.toml names every setting and gives
/// its type and default; the file in QUARRYSTONE_SETTINGS, then QUARRYSTONE_SECTION_KEY, override it.
/// Anything wrong is a StartupError that names the setting. A peer's are `Service<Settings>()`.
class Settings {
public:
    Settings();

    const std::string& Text(const std::string& key) const;
    bool Bool(const std::string& key) const;
    float Float(const std::string& key) const;
    int Int(const std::string& key) const;
    int Int(const std::string& key, int least, int most) const;

    /// Overrides a setting, as its environment variable would.
    void Set(const std::string& key, std::string value);

private:
    enum class Kind { Text, Bool, Int, Float };
    struct Value {
        Kind kind;
        std::string text;
    };

    static std::map<std::string, Value> ReadToml(const std::filesystem::path& path);
    const Value& Find(const std::string& key) const;

    std::map<std::string, Value> values_;
};

}  // namespace qs
