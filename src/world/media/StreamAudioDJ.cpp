/*
 * Plays tracks in an endless loop from a list shuffled once at the start. `LoadAudio` chooses the
 * track and counts failures, while `PlayTrack` downloads, decodes and plays it, leaving
 * `stream_music` null if it failed.
 */
#include "world/media/StreamAudioDJ.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/web/Web.h"
#include "foundation/account/BackendClient.h"
#include "foundation/services/SettingsObject.h"
#include "foundation/util/StreamExtensions.h"

namespace qs {
namespace {

constexpr float quietSeconds = 10;
constexpr float audibleVolume = 0.1F;

}  // namespace

void StreamAudioDJ::OnStart() {
    StreamExtensions::Shuffle(playlist);
    if (!playlist.empty()) Run(LoadAudio());
}

Routine StreamAudioDJ::LoadAudio() {
    // It starts with a quiet spell, and takes another when a whole round has failed: the site must be down.
    for (;;) {
        co_await Seconds(quietSeconds);
        // With three tracks, three failures in a row end this loop and bring on the quiet spell;
        // one success sets the count back to 0.
        for (std::size_t failures = 0; failures < playlist.size(); co_await NextFrame()) {
            // Checked between tracks only, so turning the volume down doesn't cut off one that is
            // playing.
            if (Service<SettingsObject>().soundValue <= audibleVolume) continue;
            co_await PlayTrack(SiteUrl(urlRoot) + playlist[currentTrackIndex]);
            failures = stream_music ? 0 : failures + 1;
            // Moves on after a failure too, so one bad file can't hold up the rest.
            currentTrackIndex = (currentTrackIndex + 1) % int(playlist.size());
        }
    }
}

Routine StreamAudioDJ::PlayTrack(std::string url) {
    // Cleared first, since `LoadAudio` reads a null clip as failure.
    stream_music = nullptr;
    HttpResponse download = co_await Fetch({.url = url, .timeout = 120, .sizeLimit = 32 << 20});
    if (!download.Succeeded()) {
        Log::Warning("{}: {}", url, download.ErrorText());
        co_return;
    }

    Pending<AudioClipPtr> decoding;
    DecodeAudioClip(url, std::move(download.body), decoding.Receiver());
    stream_music = co_await decoding;
    if (!stream_music) co_return;
    source->clip = stream_music;
    source->Play();
    // Returning only when the source stops keeps the next download from starting early.
    co_await Until([this] { return !source->IsPlaying(); });
}

}  // namespace qs
