#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qs {

/// Its text says where: "quests[2].title: expected a text".
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their keys in order. Copies and children share the same tree.
/// Asking a value for what it is not throws JsonError.
class Json {
public:
    Json();  ///< Null.
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);  ///< Written in its shortest form; 0 when it is not finite.
    Json(double value);
    Json(const std::string& value);
    Json(const char* value);

    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});
    static Json Array();

    /// `source` begins the place in every error about this tree; usually the file's name.
    static Json Parse(std::string_view text, std::string source = {});

    /// As Parse, but a number that no double can hold, and the bare NaN and Infinity that some writers put,
    /// read as texts rather than spoil the whole text: whoever wants a number there fails at that place
    /// alone.
    static Json ParseSalvaging(std::string_view text, std::string source = {});
    std::string ToText() const;

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;

    bool Has(const std::string& key) const;

    /// Null when the key is missing.
    Json operator[](const std::string& key) const;
    std::vector<std::string> Keys() const;
    std::vector<Json> Items() const;

    void Set(const std::string& key, const Json& value);
    void Push(const Json& value);

    /// Throws a JsonError about this value, for checks of the caller's own.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    using Node = nlohmann::ordered_json;

    Json(std::shared_ptr<Node> node, std::string place);
    void Expect(bool holds, std::string_view what) const;

    std::shared_ptr<Node> node_;
    std::string place_;
};

}  // namespace qs
