/*
 * Installs a video device whose streams are decoded in the background. Each opened source gets a
 * worker thread, which meets the game's stream object in a shared Playback: the worker fills the
 * queues and the status, and the stream takes from them as its clock moves. Moving the clock,
 * seeking and closing wake the worker. A seek empties the queues at once and leaves a target for
 * the worker's next step. A failure ends the worker and shows as text in the status.
 */
#include "engine/video/desktop/OpenVideo.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <list>

#include "engine/core/Peer.h"
#include "engine/video/desktop/VideoDecoder.h"

namespace qs {
namespace {

// Decoded pictures are large: eight of 1280 by 720 at four bytes a pixel take about 29 million
// bytes.
constexpr std::size_t picturesAhead = 8;
constexpr double secondsAhead = 3;
constexpr std::size_t mostPackets = 2000;  // Bounds the memory of a file whose time stamps stand still.

/// What a worker and the game's thread share. The lock is never held while reading or decoding.
struct Playback {
    struct Picture {
        double time;
        Bitmap bitmap;
    };

    std::mutex mutex;
    std::condition_variable changed;
    // Atomic because the decoder's wait for the network asks for it without the lock.
    std::atomic<bool> closed = false;
    VideoStream::Status status;
    std::optional<double> seek;  ///< While set, whatever the worker finishes is from the wrong place.
    double position = 0;
    std::deque<Picture> pictures;
    std::deque<SoundChunk> sound;
};

/// Keeps a playback supplied a little ahead of its position.
class Worker {
public:
    Worker(std::string source, Playback& playback) : source_(std::move(source)), playback_(playback) {}

    void Run() {
        try {
            Open();
            while (!playback_.closed) Step();
        } catch (const std::exception& error) {
            const std::lock_guard lock(playback_.mutex);
            playback_.status.error = error.what();
        }
    }

private:
    void Open() {
        // Also called to start over from the beginning: emplace destroys the previous decoder
        // before it opens the source again.
        decoder_.emplace(source_, [this] { return playback_.closed.load(); });
        const std::lock_guard lock(playback_.mutex);
        playback_.status.length = decoder_->Length();
        playback_.status.prepared = true;
    }

    void Step() {
        std::unique_lock lock(playback_.mutex);
        // Taking the target empties the field, so results count again from here on. If another
        // seek arrives meanwhile, the field is set anew and the old place's results are dropped.
        if (const std::optional<double> target = std::exchange(playback_.seek, {})) {
            lock.unlock();
            return Seek(*target);
        }

        // After a seek the clock waits for the first picture, not only for the network.
        const bool complete = decoder_->HasReadAll() && starved_;
        if (hasPicture_ || complete) playback_.status.readyUntil = decoder_->ReadUntil();
        playback_.status.complete = complete;

        const double position = playback_.position;
        const bool wantsPicture = playback_.pictures.size() < picturesAhead;
        // Normally reading stops three seconds ahead: at position 10 it goes on while the data
        // reaches less than 13. While the first picture is still missing it goes on beyond that,
        // because sound may reach further than the pictures.
        const bool wantsData =
            !decoder_->HasReadAll() && decoder_->PackedPictures() < mostPackets &&
            playback_.sound.size() < mostPackets &&
            (decoder_->ReadUntil() < position + secondsAhead || (!hasPicture_ && starved_));
        if (wantsPicture && !starved_) {
            lock.unlock();
            DecodePicture(position);
        } else if (wantsData) {
            lock.unlock();
            Read();
        } else if (!playback_.closed) {
            // The lock is held from the checks above until the wait begins, so a seek, a new
            // position or closing cannot slip in between unnoticed.
            playback_.changed.wait(lock);
        }
    }

    void Seek(double target) {
        // A source that cannot jump is read forwards to the target, and is opened again only if
        // the target lies before what has been read. Pictures on the way are dropped as late.
        if (!decoder_->Seek(target) && target < decoder_->ReadUntil()) Open();
        hasPicture_ = false;
        starved_ = true;
    }

    void Read() {
        std::vector<SoundChunk> chunks = decoder_->Read();
        // A packed picture ends the starvation, and so does the null entry queued at the end of
        // the source, which lets the last pictures out.
        starved_ &= decoder_->PackedPictures() == 0;
        const std::lock_guard lock(playback_.mutex);
        for (SoundChunk& chunk : chunks) {
            if (!playback_.seek && chunk.end > playback_.position)
                playback_.sound.push_back(std::move(chunk));
        }
    }

    void DecodePicture(double position) {
        const std::optional<double> time = decoder_->NextPicture();
        starved_ = !time;
        if (!time) return;

        // Late pictures are skipped; but a machine that never catches up still shows some.
        const bool late = *time + decoder_->PictureSeconds() <= position;
        // Until the first picture after a seek, every late one is dropped: with the target at 10
        // and 0.04 seconds a picture, one at 9.9 goes and one at 9.98 stays. Later on, one late
        // picture in eight is shown.
        if (late && (!hasPicture_ || ++skipped_ % 8 != 0)) return;

        Bitmap bitmap = decoder_->ConvertPicture();
        hasPicture_ = true;
        const std::lock_guard lock(playback_.mutex);
        if (!playback_.seek) playback_.pictures.push_back({*time, std::move(bitmap)});
    }

    std::string source_;
    Playback& playback_;
    std::optional<VideoDecoder> decoder_;
    bool hasPicture_ = false;  ///< Since the last seek.
    bool starved_ = true;      ///< The next picture needs another packet.
    unsigned skipped_ = 0;
};

class DecodedStream : public VideoStream {
public:
    explicit DecodedStream(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}
    ~DecodedStream() override {
        const std::lock_guard lock(playback_->mutex);
        playback_->closed = true;
        playback_->changed.notify_one();
    }

    Status CurrentStatus() override {
        const std::lock_guard lock(playback_->mutex);
        return playback_->status;
    }

    void Seek(double time) override {
        const std::lock_guard lock(playback_->mutex);
        playback_->seek = playback_->position = playback_->status.readyUntil = time;
        playback_->status.complete = false;
        playback_->pictures.clear();
        playback_->sound.clear();
        playback_->changed.notify_one();
    }

    std::optional<Bitmap> PictureAt(double time) override {
        const std::lock_guard lock(playback_->mutex);
        playback_->position = time;
        std::erase_if(playback_->sound, [&](const SoundChunk& chunk) { return chunk.end <= time; });
        std::optional<Bitmap> due;
        // Only the newest due picture is given: with 1.00, 1.04 and 1.08 queued, time 1.05 takes
        // out the first two and returns the second. The result is empty if no new one is due.
        for (auto& queue = playback_->pictures; !queue.empty() && queue.front().time <= time;
             queue.pop_front())
            due = std::move(queue.front().bitmap);
        playback_->changed.notify_one();
        return due;
    }

    std::optional<SoundChunk> TakeSound(double before) override {
        const std::lock_guard lock(playback_->mutex);
        if (playback_->sound.empty() || playback_->sound.front().start >= before) return {};
        SoundChunk chunk = std::move(playback_->sound.front());
        playback_->sound.pop_front();
        return chunk;
    }

private:
    std::shared_ptr<Playback> playback_;
};

class DecodingVideo : public VideoDevice {
public:
    std::unique_ptr<VideoStream> Open(const std::string& source) override {
        // Finished futures can go without a wait; destroying one from std::async that still runs
        // would block until its worker ends.
        workers_.remove_if([](auto& worker) {
            return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        const auto playback = std::make_shared<Playback>();
        workers_.push_back(
            std::async(std::launch::async, [source, playback] { Worker(source, *playback).Run(); }));
        return std::make_unique<DecodedStream>(playback);
    }

private:
    /// A closed stream's worker winds down by itself; only the closing peer waits for it.
    std::list<std::future<void>> workers_;
};

}  // namespace

void OpenVideo() { Peer::Current().Install<VideoDevice>(std::make_shared<DecodingVideo>()); }

}  // namespace qs
