/*
 * Stands in for a sound device by keeping time instead of making sound. Each voice counts down its
 * remaining seconds on the unscaled clock, at the speed its mix sets. The voice owns a Sounding
 * record, and the device holds only a weak pointer to it, so Loudness sees a voice until its owner
 * lets go.
 */
#include "engine/audio/QuietSound.h"

#include <cstring>

#include "engine/audio/SoundBank.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceOr.h"

namespace qs {
namespace {

constexpr std::size_t longestRecord = 1000;

template <class Number>
Number NumberAt(std::string_view bytes, std::size_t offset) {
    Number number{};
    // Copies because the offset may not be aligned for Number; a read past the end gives 0.
    if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

/// Without decoding: the first header holds the sample rate, and the last page the sample count.
std::optional<float> OggSeconds(std::string_view ogg) {
    const std::size_t header = ogg.find("\x01vorbis");
    if (!ogg.starts_with("OggS") || header == ogg.npos) return {};
    const auto rate = NumberAt<std::uint32_t>(ogg, header + 12);
    if (rate == 0) return {};
    // The first check ensures that rfind finds a page. A last count of 96000 at a rate of 48000
    // gives 2 seconds.
    return float(NumberAt<std::int64_t>(ogg, ogg.rfind("OggS") + 6)) / float(rate);
}

}  // namespace

class QuietSound::QuietVoice : public StreamVoice {
public:
    QuietVoice(std::shared_ptr<Sounding> sounding, double seconds)
        : sounding_(std::move(sounding)), left_(seconds) {}

    void Set(const Mix& mix) override {
        // Time so far must be charged at the old pitch or pause before the mix changes.
        CatchUp();
        sounding_->mix = mix;
    }
    bool HasEnded() const override { return QueuedSeconds() <= 0; }
    void Queue(std::span<const std::int16_t> samples) override {
        // Brings an idle stream's count up to now, or the silence before this call would be taken
        // off the new samples. They are stereo, so 96000 of them last one second.
        CatchUp();
        left_ += double(samples.size()) / 2 / sampleRate;
    }
    double QueuedSeconds() const override {
        const double speed = sounding_->mix.paused ? 0 : sounding_->mix.pitch;
        // left_ holds as of since_. With 3 seconds left and pitch 1.5, one second later 1.5
        // remain. A looping sound starts at infinity and so never runs out.
        return std::max(0.0, left_ - (Time::UnscaledNow() - since_) * speed);
    }

private:
    void CatchUp() {
        // Must come before since_ moves, as QueuedSeconds measures from it.
        left_ = QueuedSeconds();
        since_ = Time::UnscaledNow();
    }

    std::shared_ptr<Sounding> sounding_;
    double left_;
    double since_ = Time::UnscaledNow();
};

SoundDevice& SoundDevice::Get() { return DeviceOr<SoundDevice, QuietSound>(); }

void DecodeAudioClip(std::string name, std::string ogg, Callback<AudioClipPtr> done) {
    SoundDevice::Get().Decode(std::move(name), std::move(ogg), std::move(done));
}

float QuietSound::Loudness(const std::string& name) const {
    float loudest = 0;
    for (const auto& entry : sounding_) {
        const auto voice = entry.lock();
        if (voice && voice->name == name && !voice->mix.paused) loudest = std::max(loudest, voice->mix.gain);
    }
    return loudest;
}

// Calls done before returning, with a clip that has a name and length but no samples, or with
// null.
void QuietSound::Decode(std::string name, std::string ogg, Callback<AudioClipPtr> done) {
    const std::optional<float> seconds = OggSeconds(ogg);
    done(seconds ? std::make_shared<AudioClip>(AudioClip{std::move(name), *seconds}) : nullptr);
}

AudioClipPtr QuietSound::TakeOf(const SoundEvent& event, int) {
    // The length is the authored one, the same for each take, and the name is the event's path,
    // which Play records.
    return std::make_shared<AudioClip>(AudioClip{event.path, event.seconds});
}

std::unique_ptr<Voice> QuietSound::Play(AudioClipPtr clip, bool loop, const Mix& mix) {
    played.push_back(clip->name);
    if (played.size() > longestRecord) played.pop_front();
    return Begin(clip->name, loop ? infinity : clip->seconds, mix);
}

std::unique_ptr<StreamVoice> QuietSound::OpenStream(const Mix& mix) { return Begin("stream", 0, mix); }

std::unique_ptr<StreamVoice> QuietSound::Begin(const std::string& name, double seconds, const Mix& mix) {
    // Dropping dead entries here keeps the list from growing with every sound played.
    std::erase_if(sounding_, [](const auto& voice) { return voice.expired(); });
    const auto sounding = std::make_shared<Sounding>(Sounding{name, mix});
    sounding_.push_back(sounding);
    return std::make_unique<QuietVoice>(sounding, seconds);
}

}  // namespace qs
