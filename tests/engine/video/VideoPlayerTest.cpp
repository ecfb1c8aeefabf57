#include "engine/audio/desktop/OpenSound.h"
#include "engine/video/QuietVideo.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/desktop/OpenVideo.h"
#include "engine/video/desktop/VideoWriter.h"
#include "support/LoopbackSite.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "support/Tones.h"

namespace qs {
namespace {

struct VideoTest : PeerTest {
    // The members are initialised before this body, so the player is there to be joined.
    VideoTest() {
        player.OnEnded.Join(*this, [this] { ++endings; });
        player.OnError.Join(*this, [this] { ++errors; });
    }

    /// Twelve seconds. The top row's red counts them in twentieths, and the tone rises by 100 Hz with each.
    void ServeFilm() {
        VideoWriter writer({folder.path / "film.mp4", folder.path / "film.m3u8"}, {64, 36, 5, 32000});
        for (int picture = 0; picture < 60; ++picture) {
            const int wholeSeconds = picture / 5;
            const auto second = float(wholeSeconds);
            Bitmap bitmap = Bitmap::Filled(64, 36, {second / 20, 0.5F, 0.5F, 1});
            // Makes the first eight stored rows white. A picture shown upside down would then read
            // as 20, which is no second of the film.
            std::fill_n(bitmap.rgba.begin(), 64 * 4 * 8, 255);
            writer.Write(bitmap, Tone(100 * (second + 2), 0.2F).samples);
        }
        // Has to come before the folder is read, so that the files are complete when they are
        // served.
        writer.Finish();
        for (const auto& file : std::filesystem::directory_iterator(folder.path))
            site.Serve("/" + file.path().filename().string(), ReadFile(file).value());
        OpenVideo();
    }

    // Gives -1 while the texture does not have the film's width, that is, before a picture of it
    // has arrived. Rounding absorbs the small colour errors of the compression.
    int ShownSecond() const {
        const Bitmap& picture = player.targetTexture->Pixels();
        return picture.width == 64 ? int(std::lround(picture.At(32, 35).r * 20)) : -1;
    }

    bool PlayTo(double time) {
        return peer.Await([&] { return player.PlaybackTime() >= time; });
    }

    TempFolder folder;
    LoopbackSite site;
    VideoPlayer& player = CreateObject("Screen").Add<VideoPlayer>();
    int endings = 0;
    int errors = 0;
};

struct VideoFormatTest : VideoTest, testing::WithParamInterface<const char*> {};

TEST_P(VideoFormatTest, PlaysFromAGivenPlaceWithItsSoundAndLoops) {
    ServeFilm();
    const SoundRecorder record = OpenLoopbackSound();
    player.audioSource = player.object().Add<AudioSource>();
    player.SetUrl(site.Address(GetParam()));
    player.Prepare();
    ASSERT_TRUE(peer.Await([&] { return player.IsPrepared(); }));
    EXPECT_NEAR(player.Length(), 12, 0.2);
    // Preparing alone must not show a picture yet.
    EXPECT_EQ(ShownSecond(), -1);

    player.Seek(7.3);
    player.Play();
    // Waits a little past the place sought but stays well inside second 7, so picture and tone are
    // both unambiguous.
    ASSERT_TRUE(PlayTo(7.45));
    EXPECT_EQ(ShownSecond(), 7);
    const Heard heard(record(0.1F));
    EXPECT_NEAR(heard.hz, 900, 30);
    EXPECT_GT(heard.left, 0.1F);

    player.Pause();
    const double pausedAt = player.PlaybackTime();
    peer.Pass(1s);
    EXPECT_EQ(player.PlaybackTime(), pausedAt);

    player.loop = true;
    player.Seek(11.7);
    player.Play();
    // An ending is reported at each turn of the loop, and the picture must be back in second 0
    // while the player goes on playing.
    ASSERT_TRUE(peer.Await([&] { return endings == 1 && ShownSecond() == 0; }));
    EXPECT_TRUE(player.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Web, VideoFormatTest,
                         testing::Values("/film.mp4", "/redirect?to=/film.m3u8", "/film.m3u8"));

TEST_F(VideoTest, NothingButTheWebIsReachedFromAnAddress) {
    ServeFilm();
    // The film really exists at this path, so a player that did open local files would succeed
    // here and fail the test.
    const std::string film = (folder.path / "film.mp4").string();
    site.Serve("/local.m3u8",
               Format("#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5,\nfile://{}\n#EXT-X-ENDLIST\n",
                      (folder.path / "film0.ts").string()));
    site.Serve("/text.mp4", "no video");
    for (const std::string& url :
         {film, "file://" + film, site.Address("/redirect?to=file://" + film), site.Address("/local.m3u8"),
          site.Address("/text.mp4"), site.Address("/missing")}) {
        // Cleared for each address, as the wait below would otherwise end on the error of the one
        // before.
        errors = 0;
        player.SetUrl(url);
        player.Play();
        ASSERT_TRUE(peer.Await([&] { return errors > 0 || player.IsPrepared(); }));
        EXPECT_FALSE(player.IsPrepared() || player.IsPlaying()) << url;
    }
}

TEST_F(VideoTest, LeavingAHungConnectionHoldsUpNeitherAFrameNorTheExit) {
    // A second peer, held in an optional so that its destruction can be triggered and timed on its
    // own.
    std::optional<TestPeer> client(std::in_place);
    client->Do([&] {
        OpenVideo();
        auto& stuck = CreateObject("Screen").Add<VideoPlayer>();
        stuck.SetUrl(site.Address("/hang.mp4"));
        stuck.Play();
    });
    // Makes sure that the connection is truly stuck before the peer is taken down.
    ASSERT_TRUE(client->Await([&] { return site.hanging.load(); }));
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(VideoTest, ALateJoinerReachesTheEndOfTheBundledStream) {
    site.server.set_mount_point("/", Paths::Generated() / "site");
    OpenVideo();
    for (const char* path : {"/videos/stream.mp4", "/videos/stream/index.m3u8"}) {
        endings = 0;
        player.SetUrl(site.Address(path));
        // Half a second before the end of a stream of 600 seconds, so the jump is tested without a
        // long wait.
        player.Seek(599.5);
        player.Play();
        // Counting errors as well ends the wait at once when playback fails.
        ASSERT_TRUE(peer.Await([&] { return endings + errors > 0; })) << path;
        EXPECT_NEAR(player.PlaybackTime(), 600, 0.2) << path;
    }
}

TEST_F(VideoTest, ABundledClipPlaysToItsEnd) {
    OpenVideo();
    player.SetClip({"welcome"});
    player.Seek(11.5);
    player.Play();
    ASSERT_TRUE(peer.Await([&] { return endings + errors > 0; }));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(player.targetTexture->Width(), 640);
}

TEST_F(VideoTest, WithoutADeviceAVideoRunsInThePeersTimeAndCanBeWatchedAgain) {
    player.playWhenPrepared = true;
    player.SetUrl("https://larkmoor.example/intro.mp4");
    player.Prepare();
    // The quiet video must last longer than 7.9 and end by 8.9 seconds. Time passes only as the
    // peer is told, so no real waiting is involved.
    peer.Pass(7.9s);
    EXPECT_TRUE(player.IsPlaying());
    peer.Pass(1s);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.PlaybackTime(), Service<QuietVideo>().length);

    // Playing after the end starts over from 0, which puts the time near 1 a second later.
    player.Play();
    peer.Pass(1s);
    EXPECT_NEAR(player.PlaybackTime(), 1, 0.05);
}

}  // namespace
}  // namespace qs
