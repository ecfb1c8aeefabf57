/*
 * Reads the authored events, checks them and finds them by path or ID. A faulty entry fails the
 * whole load instead of being skipped.
 */
#include "engine/audio/SoundBank.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/RecordJson.h"

namespace qs {
namespace {

constexpr std::string_view pathPrefix = "event:/";

bool SameName(std::string_view a, std::string_view b) {
    // The unsigned parameters matter: std::tolower is undefined for negative values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<SoundEvent> ReadBundledEvents() {
    const Json bank = Json::Parse(ReadFile(Paths::Content() / "sounds.json").value_or(""), "sounds.json");
    std::vector<SoundEvent> events;
    for (const Json& entry : bank["events"].Items()) {
        const auto event = FromJson<SoundEvent>(entry);
        if (!event.path.starts_with(pathPrefix)) entry["path"].Fail("must begin with event:/");
        if (!event.bus.starts_with("bus:/")) entry["bus"].Fail("must begin with bus:/");
        // Instances rely on this: they make one layer per take and divide by fadeSeconds.
        if (event.takes < 1 || event.seconds <= 0 || event.fadeSeconds <= 0)
            entry.Fail("takes, seconds and fadeSeconds must be above 0");
        events.push_back(event);
    }
    return events;
}

}  // namespace

std::string SoundEvent::FileOf(int take) const {
    return Format("{}-{}.ogg", path.substr(pathPrefix.size()), take);
}

SoundBank::SoundBank() {
    // Read once per process and copied into each bank. If reading throws, the next bank tries
    // again.
    static const std::vector<SoundEvent> bundled = ReadBundledEvents();
    events_ = bundled;
}

const SoundEvent* SoundBank::Find(std::string_view name) const {
    for (const SoundEvent& event : events_) {
        // An event without an ID is matched by path alone, or an empty name would find it. The
        // pointer leads into events_, so it lasts no longer than the bank.
        if (SameName(name, event.path) || (!event.id.empty() && SameName(name, event.id))) return &event;
    }
    return nullptr;
}

}  // namespace qs
