#pragma once

#include <deque>

#include "engine/audio/SoundDevice.h"

namespace qs {

/// Plays nothing, but lets each sound last as long as it would, in the peer's time, and notes it.
class QuietSound : public SoundDevice {
public:
    /// The paths of the events and the names of the clips that began, the latest thousand.
    std::deque<std::string> played;

    /// The gain of the loudest voice that plays that event or clip now, or 0. A video's sound is "stream".
    float Loudness(const std::string& name) const;

    void Decode(std::string name, std::string ogg, Callback<AudioClipPtr> done) override;
    AudioClipPtr TakeOf(const SoundEvent& event, int take) override;
    std::unique_ptr<Voice> Play(AudioClipPtr clip, bool loop, const Mix& mix) override;
    std::unique_ptr<StreamVoice> OpenStream(const Mix& mix) override;

private:
    class QuietVoice;
    struct Sounding {
        std::string name;
        Mix mix;
    };

    std::unique_ptr<StreamVoice> Begin(const std::string& name, double seconds, const Mix& mix);

    std::vector<std::weak_ptr<Sounding>> sounding_;
};

}  // namespace qs
