/*
 * Installs an OpenAL sound device for the current peer, either on the system's card or on a
 * loopback device that renders only when asked. Both ways build the same device object, which at
 * once starts decoding the bank's files on a worker thread and receives them later as one finished
 * map. Playing a clip uploads its samples the first time and shares that buffer between later
 * voices.
 */
#include "engine/audio/desktop/OpenSound.h"

#include <fcntl.h>

#include "engine/audio/SoundBank.h"
#include "engine/audio/desktop/AlVoice.h"
#include "engine/audio/desktop/Ogg.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Peer.h"
#include "engine/device/FileHandle.h"

namespace qs {
namespace {

class AlSound : public SoundDevice, public Object {
public:
    using Takes = std::map<std::string, AudioClipPtr>;

    AlSound(AlContextPtr context, const std::filesystem::path& folder) : context_(std::move(context)) {
        // The event list is fetched while the lambda is made, on the calling thread, because the
        // work itself has no peer to ask for a service. Load is static for the same reason: it
        // touches nothing of this object, which may be gone before the work ends.
        ComputeInBackground<Takes>(
            [folder, events = Service<SoundBank>().Events()] { return Load(folder, events); },
            {*this, [this](Takes takes) { takes_ = std::move(takes); }});
    }

    void Decode(std::string name, std::string ogg, Callback<AudioClipPtr> done) override {
        // The closure owns the bytes, so the view that DecodeOgg reads stays valid on the worker
        // thread.
        ComputeInBackground<AudioClipPtr>([name, ogg = std::move(ogg)] { return DecodeOgg(name, ogg); },
                                          std::move(done));
    }

    // Null until the bank has loaded, and afterwards for a file that could not be decoded. Looking
    // up an unknown file adds a null entry, which the loaded map replaces.
    AudioClipPtr TakeOf(const SoundEvent& event, int take) override { return takes_[event.FileOf(take)]; }

    std::unique_ptr<Voice> Play(AudioClipPtr clip, bool loop, const Mix& mix) override {
        // Drops this map's share in the buffers of clips that nobody holds any more. It happens
        // only here, so such a buffer can linger until the next Play.
        std::erase_if(buffers_, [](const auto& entry) { return entry.first.expired(); });
        auto& buffer = buffers_[clip];
        if (!buffer)
            buffer = std::make_shared<AlBuffer>(context_, clip->samples, clip->channels, clip->sampleRate);
        auto voice = std::make_unique<AlVoice>(context_, mix);
        voice->Play(buffer, loop);
        return voice;
    }

    std::unique_ptr<StreamVoice> OpenStream(const Mix& mix) override {
        return std::make_unique<AlVoice>(context_, mix);
    }

private:
    static Takes Load(const std::filesystem::path& folder, const std::vector<SoundEvent>& events) {
        Takes takes;
        for (const SoundEvent& event : events) {
            for (int take = 0; take < event.takes; ++take) {
                const std::string file = event.FileOf(take);
                // The clip carries the event's path as its name, so takes of one event share it;
                // the file name as key tells them apart. A failed take stays as null and the rest
                // still load.
                takes[file] = DecodeOgg(event.path, ReadFile(folder / file).value_or(""));
                if (!takes[file]) Log::Warning("Cannot read the sound {}", (folder / file).string());
            }
        }
        return takes;
    }

    AlContextPtr context_;
    Takes takes_;
    // Ordered by ownership, not address: a key keeps its place after its clip expires, and a new
    // clip at the same address does not match it.
    std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<AlBuffer>, std::owner_less<>> buffers_;
};

/// The system's sound libraries print a page of complaints when they find no card. Unless stderr can be set
/// aside and put back afterwards, it stays as it is.
ALCdevice* OpenCardQuietly() {
    const FileHandle errors(dup(STDERR_FILENO));
    const FileHandle nowhere(open("/dev/null", O_WRONLY));
    if (!errors || !nowhere) return alcOpenDevice(nullptr);
    // Descriptor 2 belongs to the whole process, so whatever other threads write to stderr before
    // it is put back is lost too.
    dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* card = alcOpenDevice(nullptr);
    dup2(errors.Get(), STDERR_FILENO);
    return card;
}

}  // namespace

void OpenSound() {
    const auto context = std::make_shared<AlContext>(OpenCardQuietly(), nullptr);
    if (!context->IsOpen()) return Log::Warning("No sound device was found; playing on without sound.");
    Peer::Current().Install<SoundDevice>(std::make_shared<AlSound>(context, Paths::Generated() / "sounds"));
}

SoundRecorder OpenLoopbackSound(const std::filesystem::path& folder) {
    constexpr int rate = StreamVoice::sampleRate;
    // Pairs of attribute and value, ended by a zero. Stereo floats are what the recorder's vector
    // takes.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             rate,
                             0};
    const auto context = std::make_shared<AlContext>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!context->IsOpen()) throw StartupError("OpenAL has no loopback device.");
    Peer::Current().Install<SoundDevice>(std::make_shared<AlSound>(context, folder));
    // The recorder shares the context, so the device lasts as long as the recorder does.
    return [context](float seconds) {
        // Rounds to whole frames in each call: at 48000 Hz, 0.0166 seconds is 796.8 and becomes
        // 797 frames, or 1594 floats. OpenAL is told frames, not floats.
        const int frames = int(std::lround(seconds * rate));
        std::vector<float> samples(std::size_t(frames) * 2);
        alcRenderSamplesSOFT(context->Device(), samples.data(), frames);
        return samples;
    };
}

}  // namespace qs
