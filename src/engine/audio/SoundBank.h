#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"

namespace qs {

/// An authored sound: how it is named, mixed and placed.
struct SoundEvent {
    std::string path;  ///< "event:/UI/Click"
    std::string id;    ///< "{...}", for one that the code names by ID.
    std::string bus;
    float seconds = 1;
    float volume = 1;
    int takes = 1;          ///< Recordings of it; a one-shot plays one at random.
    float pitchSpread = 0;  ///< Each play is off by up to this share.
    float range = 0;        ///< Metres at which it has faded out; 0 for a sound without a place.

    /// For a long-running event: its takes all loop, and take N is the one heard while this is N.
    std::string parameter;
    float fadeSeconds = 2;

    /// Relative to the folder of sounds: "UI/Click-0.ogg".
    std::string FileOf(int take) const;
};
QS_RECORD(SoundEvent, path, id, bus, seconds, volume, takes, pitchSpread, range, parameter, fadeSeconds)

/// Every event that can be played. A peer's is `Service<SoundBank>()`.
class SoundBank {
public:
    /// Reads content/sounds.json; a fault in it is a JsonError that says where.
    SoundBank();
    explicit SoundBank(std::vector<SoundEvent> events) : events_(std::move(events)) {}

    /// By path or ID, in any letter case; or null.
    const SoundEvent* Find(std::string_view name) const;
    const std::vector<SoundEvent>& Events() const { return events_; }

private:
    std::vector<SoundEvent> events_;
};

}  // namespace qs
