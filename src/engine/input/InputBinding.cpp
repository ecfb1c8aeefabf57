/*
 * Reads one binding from JSON and works out its value from the devices. A plain binding has one
 * source, filled in by the constructor; a composite starts with none and gains one with each
 * AddPart. Read adds up the sources that the filter admits and runs the sum through the processors
 * in the order they were written.
 */
#include "engine/input/InputBinding.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/input/InputDevices.h"

namespace qs {
namespace {

std::string TextOrEmpty(const Json& json) { return json.IsNull() ? "" : json.AsText(); }

/// `call` is "Name(a=1,b=2", without its closing bracket.
std::function<Vector2(Vector2)> ParseProcessor(const std::string& call, const Json& place) {
    const std::vector<std::string> halves = Split(call, '(');
    const auto argument = [&](std::string_view name, float otherwise) {
        // The first pair of that name wins; a missing one yields the default.
        for (const std::string& pair : Split(halves.back(), ',')) {
            const std::vector<std::string> sides = Split(pair, '=');
            if (Trim(sides.front()) != name) continue;
            if (const auto value = ParseFloat(sides.back())) return *value;
            place.Fail("expected a number in " + pair);
        }
        return otherwise;
    };
    // The list is cut at its closing brackets, so in "Clamp(min=0),ScaleVector2(x=2)" the second
    // call arrives as ",ScaleVector2(x=2" and has to lose its comma.
    const std::string name = Trim(ReplaceAll(halves.front(), ",", ""));
    const float low = argument("min", 0);
    const float high = argument("max", 1);
    const Vector2 factors{argument("x", 1), argument("y", 1)};

    if (name == "ScaleVector2") return [=](Vector2 v) { return Scale(v, factors); };
    // For single axes: y is dropped.
    if (name == "Clamp") return [=](Vector2 v) { return Vector2{Clamp(v.x, low, high), 0}; };
    if (name == "StickDeadzone") {
        // Keeps the direction and rescales the length. With min 0.125 and max 0.925, a length of
        // 0.525 becomes 0.4 / 0.8 = 0.5.
        return [=](Vector2 v) { return v.Normalized() * InverseLerp(low, high, v.Length()); };
    }
    place.Fail("unknown processor " + name);
}

}  // namespace

InputBinding::Source::Source(const Json& json)
    : control(ControlOfPath(json["path"].AsText())), groups(Split(TextOrEmpty(json["groups"]), ';')) {
    // Stray semicolons leave empty pieces. They must go, because an empty list is what marks a
    // binding as belonging to no group.
    std::erase(groups, "");
}

bool InputBinding::Source::Counts(const BindingFilter& filter) const {
    if (filter.mask && !groups.empty() && std::ranges::find(groups, *filter.mask) == groups.end())
        return false;
    // An absent list admits every device, but a present and empty one admits none. The slash makes
    // the whole device name match, not just the beginning of a longer one.
    return !filter.devices || std::ranges::any_of(*filter.devices, [&](const std::string& device) {
        return control.starts_with(ToLower(device) + "/");
    });
}

InputBinding::InputBinding(const Json& json)
    : composite_(json.Has("isComposite") && json["isComposite"].AsBool()) {
    if (composite_ && json["path"].AsText() != "2DVector") json["path"].Fail("unknown composite");
    if (!TextOrEmpty(json["interactions"]).empty()) json["interactions"].Fail("not supported");
    // A composite's path names its kind and not a control, so it makes no source.
    if (!composite_) sources_.emplace_back(json);
    for (const std::string& call : Split(TextOrEmpty(json["processors"]), ')')) {
        if (!Trim(call).empty()) processors_.push_back(ParseProcessor(call, json["processors"]));
    }
}

void InputBinding::AddPart(const Json& json) {
    static const std::map<std::string, Vector2> directions{
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    const auto found = directions.find(ToLower(json["name"].AsText()));
    if (found == directions.end()) json["name"].Fail("expected up, down, left or right");
    // The part brings its own path and groups, so the filter can admit some parts of a composite
    // and not others.
    sources_.emplace_back(json).direction = found->second;
}

bool InputBinding::Uses(const std::string& control, const BindingFilter& filter) const {
    return std::ranges::any_of(
        sources_, [&](const Source& source) { return source.control == control && source.Counts(filter); });
}

Vector2 InputBinding::Read(const BindingFilter& filter) const {
    const InputDevices& devices = Service<InputDevices>();
    Vector2 value;
    for (const Source& source : sources_) {
        if (!source.Counts(filter)) continue;
        const Vector2 raw = devices.Value(source.control);
        // Rounding makes each part all or nothing: 0.4 counts as 0 and 0.6 as 1. Up and down
        // together cancel out, while up and right give (1, 1), which is then normalized to about
        // (0.71, 0.71).
        value += composite_ ? source.direction * std::round(raw.x) : raw;
    }
    if (composite_) value = value.Normalized();  // A diagonal is no faster.
    // Processors run even when the filter admits no source, and then start from zero.
    for (const auto& process : processors_) value = process(value);
    return value;
}

}  // namespace qs
