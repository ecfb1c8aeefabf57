/*
 * Runs an open day with test visitors and checks what is put on for them: the live stream, the
 * website's event cards, the kiosk promotion, the music and the remotely configured marquee. Apart
 * from the page-reading test, each test builds its own OpenDay, brings visitors in, lets time go
 * by with Pass or Await and then reads state from the peer concerned. Schedules and title settings
 * go in through the options when the day is built, before anyone joins. Code that relies on a
 * peer's own services or scene runs inside that peer's Do.
 */
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/device/Browser.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/video/QuietVideo.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/services/RemoteConfigData.h"
#include "foundation/services/RemoteConfigReceivers.h"
#include "foundation/services/SettingsObject.h"
#include "player/avatar/Player.h"
#include "support/TestPeer.h"
#include "support/game/OpenDay.h"
#include "support/game/Visitor.h"
#include "world/Stories.h"
#include "world/events/EventManager.h"
#include "world/events/EventsPage.h"
#include "world/events/UILMEvents.h"
#include "world/interactables/Interactable.h"
#include "world/media/StreamAudioDJ.h"
#include "world/media/UIPromotionalVideo.h"
#include "world/media/ViewVideo.h"

namespace qs {
namespace {

using namespace testing;

/// Times are those of the college on the test's day, which begins at 12:00 there.
DayOptions Scheduled(std::string start, std::string stream, std::string end) {
    // The lambda outlives this call, so it copies the three strings; capturing by reference would
    // leave it reading dead parameters. All three dates are the same day, so a stream time earlier
    // than 12:00 means a stream already under way when the test begins.
    return {.title = [=](TitleSettings& title) {
        EventDetails& event = title.eventDetails;
        event.eventStartDate = event.eventEndDate = event.eventliveStreamStartDate = "14/03/2026";
        event.eventStartTime = start;
        event.eventliveStreamStartTime = stream;
        event.eventEndTime = end;
    }};
}

// The length is set straight after connecting, before the visitor is in the world, so it is in
// place for the first video. It belongs to this visitor alone, which lets two visitors of one day
// see videos of different lengths. The wait uses EXPECT because ASSERT cannot be used in a
// function that returns a value.
Visitor& JoinWithLongVideos(OpenDay& day, const std::string& name, double seconds,
                            const VisitOptions& options = {}) {
    Visitor& visitor = day.Connect(name, options);
    visitor.Get<QuietVideo>().length = seconds;
    EXPECT_TRUE(day.Await([&] { return visitor.IsInWorld(); }));
    day.Pass(2s);
    return visitor;
}

std::string Card(const std::string& title) {
    return "<div class='t-inside'><p class='t-background-cover'></p><h3 class='t-entry-title'><a "
           "href='/more'>" +
           title + "</a></h3></div>";
}

TEST(LiveStream, IsJoinedWhereEveryoneIsAndEndsWithTheEvent) {
    // At 12:00 the stream has been running for ten minutes and the event has one minute left.
    OpenDay day(Scheduled("01:30", "11:50:00", "12:01"));
    auto& ann = JoinWithLongVideos(day, "Ann", 3600);
    day.Pass(20s);
    auto& ben = JoinWithLongVideos(day, "Ben", 3600);
    // Cat's video lasts 300 seconds, but the stream is more than 600 seconds in by now, so there
    // is nothing left for her to join.
    auto& cat = JoinWithLongVideos(day, "Cat", 300);

    // The 600 is the ten minutes from 11:50:00 to 12:00, and the rest is the time since the test
    // began. Ben came over 20 seconds after Ann, yet both must be within a second of this one
    // position.
    const double expected = ann.Do(DateTime::UtcNow).seconds - TestPeer::startTime + 600;
    for (Visitor* visitor : {&ann, &ben}) {
        ASSERT_EQ(Every<ViewVideo>(*visitor).size(), 2U);
        for (const ViewVideo* screen : Every<ViewVideo>(*visitor))
            EXPECT_NEAR(screen->videoPlayer->PlaybackTime(), expected, 1);
    }
    EXPECT_THAT(cat.LogText(), HasSubstr("Live Stream is already over."));

    const VideoPlayer& player = *ann.The<ViewVideo>().videoPlayer;
    // The passes so far use up 26 of the event's 60 seconds, so 40 are enough to reach 12:01. The
    // video itself is 3600 seconds long, so it is the end of the event that stops it, not the end
    // of the file.
    ASSERT_TRUE(day.Await([&] { return !player.IsPlaying(); }, 40s));
    EXPECT_EQ(player.targetTexture->Pixels().At(0, 0), Colour::black);
    EXPECT_FALSE(ann.The<EventManager>().eventStarted);
}

TEST(LiveStream, AStreamThatHasEndedLeavesTheScreenAsBetweenStreamsForWatchersAndLateJoiners) {
    OpenDay day(Scheduled("01:30", "11:50:00", "18:00"));
    // With 600 of its 610 seconds gone at 12:00, Ann's video is still playing once both have
    // joined and runs out soon after. Ben's 300 seconds were over before he came.
    auto& ann = JoinWithLongVideos(day, "Ann", 610);
    auto& ben = JoinWithLongVideos(day, "Ben", 300);
    const VideoPlayer& watched = *ann.The<ViewVideo>().videoPlayer;
    EXPECT_TRUE(watched.IsPlaying());
    EXPECT_NE(watched.targetTexture->Pixels().At(0, 0), Colour::black);

    ASSERT_TRUE(day.Await([&] { return !watched.IsPlaying(); }, 30s));
    // The event runs until 18:00, so only the stream has ended and the event must still count as
    // started.
    EXPECT_TRUE(ann.The<EventManager>().eventStarted);
    for (Visitor* visitor : {&ann, &ben}) {
        for (const ViewVideo* screen : Every<ViewVideo>(*visitor))
            EXPECT_EQ(screen->videoPlayer->targetTexture->Pixels().At(0, 0), Colour::black);
    }
}

TEST(LiveStream, AScheduleThatCannotBeReadIsLoggedAndStartsNothing) {
    // A word, an hour without minutes and an hour past the end of the day. Only the start time is
    // bad; the other two can be read, so the logged error has to quote this one.
    for (const char* time : {"noon", "12", "25:00"}) {
        OpenDay day(Scheduled(time, "11:50:00", "18:00"));
        day.Pass(3s);
        EXPECT_THAT(day.server().TakeErrors(), HasSubstr(time));
        EXPECT_FALSE(Every<EventManager>(day.server()).at(0)->eventStarted);
    }
}

TEST(LiveStream, FillsTheScreenUntilTheViewerLeaves) {
    OpenDay day;
    auto& ann = JoinWithLongVideos(day, "Ann", 600);
    SceneObject& screen = Named(ann, "Stage screen");
    auto& view = screen.Get<ViewVideo>();
    ann.Do([&] { screen.FindInChildren<Interactable_Event>()->Interact(); });
    // Long enough for the camera to reach the first viewing position and for the buttons to fade,
    // hence the empty visible text below.
    day.Pass(2.5s);
    EXPECT_TRUE(ann.player().controllerDisabled);
    EXPECT_LT(Distance(view.cameraTransform->LocalPosition(), view.posRots[0].position), 0.1F);
    EXPECT_LT(view.videoAudioSource->spatialBlend, 0.01F);
    EXPECT_EQ(ann.VisibleText(), "");

    // Moving the mouse brings the buttons back, and they must be fully visible before one can be
    // clicked.
    ann.hands.MoveMouse({100, 100});
    day.Pass(0.2s);
    EXPECT_EQ(view.exitButtonCG->alpha, 1);
    ann.ClickOn("Change view");
    EXPECT_EQ(view.currentModeIndex, 1);
    ann.ClickOn("Leave");
    day.Pass(2s);
    EXPECT_FALSE(ann.player().controllerDisabled);
    // Leaving has to undo everything that entering changed: the controls, the player's camera, the
    // cursor and, below, the sound's spatial blend.
    EXPECT_TRUE(ann.Do([] { return Player::camera->IsEnabled() && Screen::IsCursorVisible(); }));
    EXPECT_EQ(view.videoAudioSource->spatialBlend, 1);
}

TEST(LiveStream, OnAPhoneEveryTapBringsBackTheWayOut) {
    OpenDay day;
    auto& ann =
        JoinWithLongVideos(day, "Ann", 600, {.settings = {{"platform", "android"}}, .screen = {540, 960}});
    SceneObject& screen = Named(ann, "Stage screen");
    ann.Do([&] { screen.FindInChildren<Interactable_Event>()->Interact(); });
    // Each round waits until the button has gone and then taps the same point. The second tap
    // involves no pointer movement, so a check for movement alone would leave the viewer without a
    // way out.
    for (int tap = 0; tap < 2; ++tap) {
        day.Pass(2.5s);
        EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Leave")));
        ann.hands.Tap({270, 480});  // The second lands where the first lifted.
        day.Pass(0.2s);
    }
    ann.ClickOn("Leave");
    day.Pass(1s);
    EXPECT_FALSE(ann.player().controllerDisabled);
}

TEST(WebsiteEvents, ThePanelFollowsThePage) {
    OpenDay day({.prepare = [](OpenDay& opening) {
        opening.internet().pages["/events.html"] = {200, Card("Jam") + Card("Clinic")};
    }});
    auto& ann = day.Join("Ann");
    auto& panel = ann.The<UILMEvents>();
    // Swaps the page's body, keeps its 200 status and waits up to 32 seconds for the panel to pick
    // up the change by itself. Value turns the matcher into a bool that Await can poll.
    const auto shows = [&](std::string page, std::string text) {
        day.internet().pages["/events.html"].body = page;
        return day.Await([&] { return Value(ann.VisibleText(), HasSubstr(text)); }, 32s);
    };
    const auto stamp = [&] { return day.backend().title.Get("TitleData"); };
    ann.ClickOn("Events");
    EXPECT_FALSE(panel.eventsNotificationCanvas->IsEnabled());
    EXPECT_TRUE(shows(Card("Jam") + Card("Clinic"), "Jam\nClinic"));
    // First a title changes while the number of cards stays the same; next a new card comes in
    // front and an old one drops out.
    EXPECT_TRUE(shows(Card("Jam") + Card("Clinic, now in B"), "Jam\nClinic, now in B"));
    EXPECT_TRUE(shows(Card("Gala") + Card("Jam"), "Gala\nJam"));
    for (UILMEventDisplay* card : ann.Do([] { return FindAllInScene<UILMEventDisplay>(); }))
        EXPECT_FALSE(card->image->object().IsActive()) << "a card without a picture keeps room for one";
    day.Pass(2s);
    EXPECT_THAT(stamp(), HasSubstr("Gala"));

    ann.ClickOn("Gala");
    // The card links to "/more", so the panel must have completed it to a full address, and one
    // click must open exactly one page.
    EXPECT_THAT(ann.Get<QuietBrowser>().opened, ElementsAre(AllOf(StartsWith("http://"), EndsWith("/more"))));
}

TEST(WebsiteEvents, APageOfAnyShapeGivesCardsThatCanBeSent) {
    // The middle card has no heading and broken tags. It keeps its place as an empty entry, so the
    // list has three entries and the third card is still read properly.
    const EventCards broken =
        ReadEventsPage(Card("One") + "<div class='t-inside'><a href=x>No title</div><<" + Card("Three"));
    ASSERT_EQ(broken.size(), 3U);
    EXPECT_FALSE(broken[1]);
    EXPECT_EQ(broken[2]->title, "Three");

    std::string huge;
    // That is 100 titles of 40,000 characters, four million in all. The titles are alike, so count
    // times first length gives the total that must stay below 32,000.
    for (int card = 0; card < 100; ++card) huge += Card(std::string(40'000, 'x'));
    const EventCards cards = ReadEventsPage(huge);
    EXPECT_LT(cards.size() * cards.at(0)->title.size(), 32'000U);
}

TEST(Kiosk, ThePromotionComesWhenIdleAndGoesAtATap) {
    OpenDay day({.title = [](TitleSettings& title) { title.promotionalIdleTime = 5; }});
    auto& kiosk = day.Join("Kiosk", {.arguments = {"-kiosk"}});
    const auto isShowing = [&] { return Value(kiosk.VisibleText(), HasSubstr("Touch anywhere")); };
    // The taps come three seconds apart, under the idle time of five, so nothing shows although
    // nine seconds go by. The three seconds after the loop make six since the last tap, and the
    // promotion appears.
    for (int tap = 0; tap < 3; ++tap) {
        kiosk.hands.Tap({640, 600});
        day.Pass(3s);
        EXPECT_FALSE(isShowing());
    }
    day.Pass(3s);
    EXPECT_TRUE(isShowing());
    kiosk.hands.Tap({640, 600});
    day.Pass(1s);
    EXPECT_FALSE(isShowing());
    EXPECT_FALSE(kiosk.The<UIPromotionalVideo>().videoPlayer->IsPlaying());
}

TEST(Music, WaitsForTheSoundSliderAndSparesASiteThatIsDown) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Counts requests, whether they succeeded or not, so failed attempts show up too.
    const auto downloads = [&] {
        return std::ranges::count_if(day.internet().requested,
                                     [](const auto& url) { return url.ends_with(".ogg"); });
    };
    ann.Get<SettingsObject>().soundValue = 0.1F;
    day.Pass(12s);
    EXPECT_EQ(downloads(), 0);

    auto& music = ann.The<StreamAudioDJ>();
    // Every track now answers 404. With the sound up, exactly three requests may go out in five
    // seconds, instead of one after another without pause.
    for (const std::string& track : music.playlist) day.internet().pages["/music/" + track] = {404};
    ann.Get<SettingsObject>().soundValue = 1;
    day.Pass(5s);
    EXPECT_EQ(downloads(), 3);
    // Removes the 404 answers, after which the music must start with no further help.
    day.internet().pages.clear();
    EXPECT_TRUE(day.Await([&] { return ann.Do([&] { return music.source->IsPlaying(); }); }));
}

TEST(RemoteConfig, PutsUpTheMarqueeAndJoinsItsStream) {
    OpenDay day;
    auto& ann = JoinWithLongVideos(day, "Ann", 100'000);
    const VideoPlayer& screen = *ann.The<RemoteUpdateVideoURL>().videoPlayer;
    EXPECT_FALSE(screen.object().IsActiveInHierarchy());

    RemoteConfigData& config = *Every<RemoteConfigData>(day.server()).at(0);
    // The settings change together on the server, and the stream time is taken at that same
    // moment. Ann is already there and Ben joins later, so both ways of receiving the settings are
    // covered.
    const float streamTime = day.server().Do([&] {
        config.grad_content_active = true;
        config.grad_stream_live = true;
        config.grad_stream_URL = "https://larkmoor.example/live.mp4";
        config.photo_branding_border_colour = "no colour";
        return config.GetStreamTime();
    });
    auto& ben = JoinWithLongVideos(day, "Ben", 100'000);
    for (Visitor* visitor : {&ann, &ben}) {
        const VideoPlayer& player = *visitor->The<RemoteUpdateVideoURL>().videoPlayer;
        EXPECT_EQ(player.CurrentUrl(), "https://larkmoor.example/live.mp4");
        // The ten seconds of tolerance cover the time Ben takes to join, as streamTime was read
        // before that.
        EXPECT_NEAR(player.PlaybackTime(), streamTime, 10);
        // "no colour" cannot be read as a colour, and the border then turns clear.
        EXPECT_EQ(Colour(visitor->The<RemoteConfigSetImageColour>().image->colour), Colour::clear);
    }
}

}  // namespace

}  // namespace qs
