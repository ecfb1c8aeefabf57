/*
 * Wraps a nlohmann tree in handles that pair a shared node with the place it was reached by, so
 * that a failed check can say where it happened. Text passes a depth check before the library
 * parses it; lookups then hand out handles into the same tree with longer places, and the As
 * methods check the type before they convert. Failed checks go through Expect to Fail, which
 * throws the JsonError. Values built in code start with an empty place.
 */
#include "engine/core/Json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace qs {
namespace {

/// Copying and writing a tree recurse, so a stranger's endless nesting could exhaust the stack.
bool IsNestedTooDeep(std::string_view text) {
    constexpr int deepest = 64;
    int depth = 0;
    bool inText = false;
    // Stops at the first bracket that makes the depth 65, so the rest of a hostile text is not
    // scanned.
    for (std::size_t i = 0; i < text.size() && depth <= deepest; ++i) {
        const char character = text[i];
        if (character == '"') inText = !inText;
        // Skips the escaped character, so that an escaped quote does not end the text and let the
        // brackets after it count.
        if (inText && character == '\\') ++i;
        if (inText) continue;
        depth += (character == '[' || character == '{') - (character == ']' || character == '}');
    }
    return depth > deepest;
}

/// The double that prints as the float's shortest form: 0.1 rather than 0.10000000149.
double Widen(float value) {
    // Goes through decimal text because a direct conversion would keep the float's rounding error.
    const std::string shortest = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return wide;
}

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '+' || character == '-' ||
           character == '.';
}

// Expects a word that is not empty. Words such as true and null do not start with a digit and are
// left alone; 1e999 does, and strtod turns it into infinity, so it counts as impossible, while 1e5
// stays a number.
bool IsImpossibleNumber(const std::string& word) {
    if (word == "NaN" || word == "-NaN" || word == "Infinity" || word == "-Infinity") return true;
    const std::size_t digit = word[0] == '-' ? 1 : 0;
    if (digit >= word.size() || !std::isdigit(static_cast<unsigned char>(word[digit]))) return false;
    return !std::isfinite(std::strtod(word.c_str(), nullptr));
}

/// Outside texts, each word that is a number no double holds is quoted.
std::string WithImpossibleNumbersAsText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool inText = false;
    for (std::size_t i = 0; i < text.size();) {
        const char character = text[i];
        if (inText && character == '\\') {
            // Copies the backslash and its partner together, so an escaped quote cannot flip
            // `inText`. At the very end of the text substr yields just the backslash, and the loop
            // ends.
            result += text.substr(i, 2);
            i += 2;
            continue;
        }
        if (inText || character == '"') {
            // A quote flips the state; any other character leaves it as it was.
            inText = inText != (character == '"');
            result += character;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        if (end == i) {
            result += character;
            ++i;
            continue;
        }
        const std::string word(text.substr(i, end - i));
        // Turns {"a": NaN} into {"a": "NaN"}, which the parser accepts.
        result += IsImpossibleNumber(word) ? '"' + word + '"' : word;
        i = end;
    }
    return result;
}

}  // namespace

Json::Json() : node_(std::make_shared<Node>()) {}
Json::Json(bool value) : node_(std::make_shared<Node>(value)) {}
Json::Json(int value) : node_(std::make_shared<Node>(value)) {}
Json::Json(std::int64_t value) : node_(std::make_shared<Node>(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
// JSON has no way to write infinity or NaN, so they are stored as 0. Floats arrive here too,
// through Widen.
Json::Json(double value) : node_(std::make_shared<Node>(std::isfinite(value) ? value : 0.0)) {}
Json::Json(const std::string& value) : node_(std::make_shared<Node>(value)) {}
Json::Json(const char* value) : node_(std::make_shared<Node>(value)) {}
Json::Json(std::shared_ptr<Node> node, std::string place)
    : node_(std::move(node)), place_(std::move(place)) {}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object(std::make_shared<Node>(Node::object()), "");
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array() { return {std::make_shared<Node>(Node::array()), ""}; }

Json Json::Parse(std::string_view text, std::string source) {
    Json json(std::make_shared<Node>(), std::move(source));
    // Must come before the parse, since it is the tree built there that would be too deep to copy
    // or write.
    if (IsNestedTooDeep(text)) json.Fail("nested too deeply");
    try {
        *json.node_ = Node::parse(text);
    } catch (const Node::exception& error) {
        const std::string_view reason = error.what();
        // The message starts with a bracketed tag and a space. Were there no space, npos + 1 wraps
        // to 0 and the whole message is kept.
        json.Fail(reason.substr(reason.find(' ') + 1));  // Without the library's own error number.
    }
    return json;
}

Json Json::ParseSalvaging(std::string_view text, std::string source) {
    try {
        // Passes a copy of `source`, because the second attempt still needs it. If that one fails
        // as well, its error reaches the caller.
        return Parse(text, source);
    } catch (const JsonError&) {
        return Parse(WithImpossibleNumbersAsText(text), std::move(source));
    }
}

// Bytes that are not valid UTF-8 become replacement characters; the library's default would throw
// instead.
std::string Json::ToText() const { return node_->dump(-1, ' ', false, Node::error_handler_t::replace); }

bool Json::IsNull() const { return node_->is_null(); }
bool Json::IsText() const { return node_->is_string(); }
bool Json::IsNumber() const { return node_->is_number(); }
bool Json::IsArray() const { return node_->is_array(); }
bool Json::IsObject() const { return node_->is_object(); }

bool Json::AsBool() const {
    Expect(node_->is_boolean(), "true or false");
    return node_->get<bool>();
}

int Json::AsInt() const {
    // AsInt64 runs first, so a fraction or a text is refused before the range is checked.
    Expect(std::in_range<int>(AsInt64()), "a number that fits 32 bits");
    return node_->get<int>();
}

std::int64_t Json::AsInt64() const {
    Expect(node_->is_number_integer(), "a whole number");
    // The library can hold whole numbers as unsigned 64-bit values. One above 9223372036854775807
    // would turn negative in the conversion below, so it is refused. A value written as 1.0 is a
    // floating-point number and already failed the check above.
    Expect(!node_->is_number_unsigned() || std::in_range<std::int64_t>(node_->get<std::uint64_t>()),
           "a smaller number");
    return node_->get<std::int64_t>();
}

float Json::AsFloat() const {
    const auto value = float(AsDouble());
    // A double such as 1e39 is finite but too large for a float.
    Expect(std::isfinite(value), "a smaller number");
    return value;
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    return node_->get<double>();
}

std::string Json::AsText() const {
    Expect(IsText(), "a text");
    return node_->get<std::string>();
}

// Unlike the lookup below, this does not throw on a value that is no object; it answers false.
bool Json::Has(const std::string& key) const { return node_->contains(key); }

Json Json::operator[](const std::string& key) const {
    Expect(IsObject(), "an object");
    const auto found = node_->find(key);
    // The child's pointer shares ownership of its parent's node, so it keeps the tree alive after
    // the other handles are gone. A missing key gets a fresh null node that is not part of the
    // tree, yet still carries its place for later errors.
    auto child = found == node_->end() ? std::make_shared<Node>() : std::shared_ptr<Node>(node_, &*found);
    return {std::move(child), place_.empty() ? key : place_ + "." + key};
}

std::vector<std::string> Json::Keys() const {
    Expect(IsObject(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : node_->items()) keys.push_back(member.key());
    return keys;
}

std::vector<Json> Json::Items() const {
    Expect(IsArray(), "a list");
    std::vector<Json> items;
    // The size before the push is the item's index, so the third item of "quests" is placed at
    // "quests[2]".
    for (Node& item : *node_) items.push_back({{node_, &item}, fmt::format("{}[{}]", place_, items.size())});
    return items;
}

// Stores a deep copy, so later changes through `value` do not reach this tree. An existing key
// keeps its position and a new one goes last.
void Json::Set(const std::string& key, const Json& value) {
    Expect(IsObject(), "an object");
    (*node_)[key] = *value.node_;
}

void Json::Push(const Json& value) {
    Expect(IsArray(), "a list");
    node_->push_back(*value.node_);
}

void Json::Fail(std::string_view reason) const {
    throw JsonError(place_.empty() ? std::string(reason) : fmt::format("{}: {}", place_, reason));
}

void Json::Expect(bool holds, std::string_view what) const {
    if (!holds) Fail(fmt::format("expected {}", what));
}

}  // namespace qs
