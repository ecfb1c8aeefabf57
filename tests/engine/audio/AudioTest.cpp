/*
 * Plays events and clips through the Audio service and checks what would be heard. With Open(),
 * the sound goes to a loopback device, whose output is recorded and measured for its pitch and for
 * its loudness on the left and the right. UseToneBank() supplies tones of known pitch, so that the
 * frequency tells which sound is playing. Tests that open no device rely on QuietSound, which
 * keeps time and notes what was played.
 */
#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/QuietSound.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/desktop/Ogg.h"
#include "engine/audio/desktop/OpenSound.h"
#include "engine/core/Background.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "support/Tones.h"

namespace qs {
namespace {

using testing::HasSubstr;

// Anything quieter counts as not heard.
constexpr float silent = 0.001F;

struct AudioTest : PeerTest {
    /// A beep of a second at 440 Hz, and moods whose takes are 200, 400 and 600 Hz.
    void UseToneBank() {
        const SoundEvent beep{.path = "event:/Beep", .id = "{ab}", .bus = "bus:/SFX", .range = 20};
        const SoundEvent moods{
            .path = "event:/Moods", .bus = "bus:/Ambience", .takes = 3, .parameter = "Mood"};
        peer.Install(std::make_shared<SoundBank>(std::vector{beep, moods}));
        WriteFile(folder.path / beep.FileOf(0), EncodeOgg(Tone(440, 1)));
        for (int take = 0; take < 3; ++take)
            WriteFile(folder.path / moods.FileOf(take), EncodeOgg(Tone(200 * float(take + 1), 0.5F)));
        // Comes last, when the bank is installed and its files are written.
        Open(folder.path);
    }

    void Open(const std::filesystem::path& sounds) {
        record = OpenLoopbackSound(sounds);
        // Waits for the background work, so that no test listens before it is done.
        ASSERT_TRUE(peer.Await([] { return !HasBackgroundWork(); }));
    }

    /// The last tenth of a second, by when a change of gain has settled.
    Heard Listen(float seconds = 0.15F) {
        // The game's time and the recording advance by the same span. It must be at least 0.1 s,
        // and Open() must have set the recorder.
        peer.Step(seconds);
        record(seconds - 0.1F);
        return Heard(record(0.1F));
    }

    AudioClipPtr Decode(std::string bytes) {
        // The optional tells an answer that has not come from an answer of null, which is what
        // broken data gives.
        std::optional<AudioClipPtr> decoded;
        DecodeAudioClip("track", std::move(bytes), {*this, [&](AudioClipPtr clip) { decoded = clip; }});
        EXPECT_TRUE(peer.Await([&] { return decoded.has_value(); }));
        return decoded.value();
    }

    TempFolder folder;
    SoundRecorder record;
    Audio& audio = Service<Audio>();
};

TEST_F(AudioTest, AnEventIsHeardAtItsBusVolumeUntilItEnds) {
    UseToneBank();
    // The bank has this ID in small letters, so case must not matter.
    audio.Play("{AB}");
    const Heard full = Listen();
    EXPECT_NEAR(full.hz, 440, 15);
    EXPECT_GT(full.left, 0.2F);
    audio.SetBusVolume("bus:/SFX", 0.5F);
    // The beep is on another bus, so muting this one must change nothing.
    audio.SetBusVolume("bus:/UI", 0);
    EXPECT_NEAR(Listen().left, full.left / 2, 0.02F);
    // Ends 1.3 s after the start, when the beep of 1 s is over.
    EXPECT_LT(Listen(1).left, silent);

    audio.Play("event:/Missing");
    EXPECT_THAT(peer.TakeErrors(), HasSubstr("event:/Missing"));
}

TEST_F(AudioTest, AnAttachedEventFollowsItsObjectAndOutlivesIt) {
    UseToneBank();
    SceneObject& ears = CreateObject("Ears");
    ears.Add<AudioListener>();
    SceneObject& bee = CreateObject("Bee");
    bee.SetPosition({2, 0, 0});
    audio.PlayAttached("event:/Beep", bee);
    const Heard near = Listen();
    EXPECT_GT(near.right, near.left * 1.5F);

    // Just beyond the event's range of 20.
    bee.SetPosition({21, 0, 0});
    EXPECT_LT(Listen().right, silent);

    bee.SetPosition({10, 0, 0});
    // The bee is still at positive x, but with the ears turned round that is now their left.
    ears.LookAt({0, 0, -1});
    // Lets the event take up the new position before its object is gone. It then plays on from
    // there.
    peer.Frame();
    bee.DestroyNow();
    const Heard behind = Listen();
    EXPECT_GT(behind.left, behind.right * 1.5F);
    EXPECT_LT(behind.left, near.right / 2);
}

TEST_F(AudioTest, AParameterCrossFadesLoopingTakes) {
    UseToneBank();
    auto ambience = audio.Start("event:/Moods");
    // A take lasts half a second, so a tone after 3 s shows that it loops.
    const Heard first = Listen(3);
    EXPECT_NEAR(first.hz, 200, 15);
    ambience->SetParameter("Mood", 2);
    // The fade has barely begun, so the first take still prevails. Two seconds later only the
    // third is left, at 600 Hz.
    EXPECT_NEAR(Listen().hz, 200, 15);
    EXPECT_NEAR(Listen(2).hz, 600, 15);
    // Letting go of the instance stops its sound.
    ambience.reset();
    EXPECT_LT(Listen().left, silent);
}

TEST_F(AudioTest, ASourcePlaysADecodedClipAndWaitsWhileTheListenerIsPaused) {
    UseToneBank();
    EXPECT_FALSE(Decode("OggS but no more"));
    auto& source = CreateObject("Music").Add<AudioSource>();
    source.clip = Decode(EncodeOgg(Tone(300, 1)));
    // Doubles the frequency and halves the length, so the clip lasts 0.5 s.
    source.pitch = 2;
    source.Play();
    EXPECT_NEAR(Listen().hz, 600, 15);

    AudioListener::paused = true;
    audio.Play("event:/Beep");
    // A clear 440 Hz means that the event plays during the pause and the source does not.
    EXPECT_NEAR(Listen().hz, 440, 15);
    EXPECT_LT(Listen(2).left, silent);
    AudioListener::paused = false;
    EXPECT_NEAR(Listen().hz, 600, 15);
    // The source has now played for 0.15 + 0.15 + 0.3 = 0.6 s, without the pause, which is more
    // than its 0.5 s.
    Listen(0.3F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceSoundsLastTheirTimeAndAreNoted) {
    auto& source = CreateObject("Music").Add<AudioSource>();
    source.clip = Decode(EncodeOgg(Tone(300, 2)));
    source.Play();
    audio.Play("event:/UI/Click");
    peer.Pass(1.9s);
    // At 1.9 s the clip of 2 s still sounds. At 2.1 s it must have ended, though no device played
    // it.
    EXPECT_EQ(Service<QuietSound>().Loudness("track"), 1);
    peer.Pass(0.2s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Service<QuietSound>().played, testing::ElementsAre("track", "event:/UI/Click"));
}

TEST_F(AudioTest, AMissingSoundCardCostsOneLine) {
    // Catches whatever is written to stderr while a device is sought.
    testing::internal::CaptureStderr();
    OpenSound();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (Device<SoundDevice>()) GTEST_SKIP() << "This machine has a sound card.";
    audio.Play("event:/UI/Click");
    peer.Frame();
    EXPECT_EQ(peer.LogText(), "No sound device was found; playing on without sound.\n");
}

TEST_F(AudioTest, EveryBundledEventCanBeHeardAndNoneIsLoud) {
    Open(Paths::Generated() / "sounds");
    EXPECT_EQ(peer.LogText(), "");
    for (const SoundEvent& event : Service<SoundBank>().Events()) {
        audio.Play(event.path);
        // A fifth longer than the event, to take in all of it.
        const Heard heard(record(event.seconds * 1.2F));
        EXPECT_GT(heard.left, 0.04F) << event.path;
        EXPECT_LT(heard.left, 0.5F) << event.path;
    }
}

}  // namespace
}  // namespace qs
