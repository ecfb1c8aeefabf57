#pragma once

#include "engine/audio/Audio.h"

namespace qs {

/// A long-running event, from Audio::Start. Its parameter chooses which of its looping takes is heard.
class AudioEventInstance {
public:
    explicit AudioEventInstance(const SoundEvent& event);

    Vector3 position;  ///< Matters only for an event with a range.

    /// Cross-fades over the event's authored time. A name that the event does not have logs an error.
    void SetParameter(const std::string& name, float value);

    /// As last set; 0 at first.
    float Parameter() const { return parameter_; }

private:
    friend class Audio;

    struct Layer {
        float share = 0;
        std::unique_ptr<Voice> voice;  ///< Only while it has a share.
    };

    void Update(const Audio& audio);

    const SoundEvent& event_;
    std::vector<Layer> layers_;
    float parameter_ = 0;
};

}  // namespace qs
