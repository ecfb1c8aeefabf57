/*
 * Takes visitors through photo mode in a simulated open day: they join, open the camera, click its
 * buttons and let time pass. The results are then read from the screen text, the log, the album
 * page and the device services. JoinWithCamera brings a visitor in with the camera already open,
 * while a test that must place someone first joins, teleports, and only then unlocks and opens it.
 * What others see is read from another visitor's or the server's own copy of the scene.
 */
#include "ScreenTools.h"
#include "campus/GroundPlan.h"
#include "engine/core/Application.h"
#include "engine/device/Browser.h"
#include "engine/device/Gallery.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/Storage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "npc/behaviour/NPCControl.h"
#include "player/actions/UICharacterActions.h"
#include "screens/chat/UIDirectChat.h"
#include "screens/photo/UIPhotoMode.h"
#include "screens/photo/UISelfieCountdown.h"

namespace qs {
namespace {

using testing::ContainsRegex;

constexpr const char* photoName = "Quarrystone_[0-9]{8}_[0-9]{6}\\.jpg";

// The options are a copy, so setting the screen here leaves the caller's untouched, but it
// overrides any screen size passed in.
Visitor& JoinWithCamera(OpenDay& day, const std::string& name, VisitOptions options = {}) {
    options.screen = {640, 360};
    Visitor& visitor = day.Join(name, options);
    UnlockCamera(visitor);
    Click(day, visitor, {"Camera"});
    return visitor;
}

std::string Album(OpenDay& day) { return day.backend().Handle({.url = "/games/qssnapshots/"}).body; }

TEST(PhotoMode, TakesUploadsSavesAndSharesAPhotoWhileANeighbourSeesTheFlash) {
    OpenDay day;
    auto& ben = day.Join("Ben");
    auto& ann = JoinWithCamera(day, "Ann");
    EXPECT_THAT(ann.VisibleText(), AllOf(HasSubstr("#LarkmoorOpenDay"), Not(HasSubstr("Journal"))));

    Click(day, ann, {"Take photo"});
    // This is the countdown on Ben's copy of Ann, not on her own. The reference is used again at
    // the end, so that copy must last for the whole test.
    const auto& sign = *ann.SeenBy(ben)->object().FindInChildren<UISelfieCountdown>();
    EXPECT_TRUE(sign.selfieCanvas->IsEnabled());
    EXPECT_TRUE(day.Await([&] { return sign.flashCanvasGroup->alpha >= 0.5F; }, 2s));
    day.Pass(0.5s);
    EXPECT_THAT(Album(day), ContainsRegex(photoName));

    Click(day, ann, {"Save", "Share"});
    EXPECT_THAT(ann.VisibleText(), HasSubstr("IMAGE SAVE SUCCESSFUL"));
    EXPECT_FALSE(FindOnScreen(ann, "Post picture"));
    ann.Do([&] {
        EXPECT_EQ(Service<QuietGallery>().pictures.size(), 1U);
        EXPECT_EQ(Service<QuietShareSheet>().shared.at(0).message, "Live from the Larkmoor Open Day!");
    });

    // The shared file stays for as long as the share sheet has the focus.
    const auto& files = ann.Do([]() -> auto& { return dynamic_cast<QuietStorage&>(Storage::Get()).files; });
    ann.Do([] { Application::SetFocus(false); });
    day.Pass(3s);
    // The name files refers to the storage's own container, so this count and the check for
    // emptiness below each read its state at that moment, not a copy.
    EXPECT_EQ(files.size(), 1U);
    ann.Do([] { Application::SetFocus(true); });
    day.Pass(0.2s);
    EXPECT_THAT(files, testing::IsEmpty());

    Click(day, ann, {"Close photo", "Leave photo mode"});
    EXPECT_TRUE(IsFree(ann));
    EXPECT_FALSE(sign.selfieCanvas->IsEnabled());
}

TEST(PhotoMode, HidesTheDirectChatOnlyWhileItIsOn) {
    OpenDay day;
    auto& ann = JoinWithCamera(day, "Ann");
    const Canvas& chat = ann.The<UIDirectChat>().object().Get<Canvas>();
    EXPECT_FALSE(chat.IsEnabled());

    // Over the open journal the camera button does nothing.
    Click(day, ann, {"Leave photo mode", "Journal"});
    // Photo mode would disable the chat canvas, as it did above, so a canvas that is still enabled
    // shows that the toggle did not start it.
    ann.Do([] { UICharacterActions::Instance()->ToggleCamera(); });
    EXPECT_TRUE(chat.IsEnabled());
}

TEST(PhotoMode, TurnsALecturerInViewToTheCameraAndKeepsTwoPhotosOfOneSecond) {
    OpenDay day;
    auto& ben = JoinWithCamera(day, "Ben");
    auto& ann = day.Join("Ann", {.screen = {640, 360}});
    ann.Teleport(plan::guide.position + Vector3{-1, 0, -2});
    UnlockCamera(ann);
    Click(day, ann, {"Camera"});
    // TakeSnapShot is called directly because Click would let 0.2 s pass after each photo. Here no
    // Pass comes between the two.
    for (Visitor* visitor : {&ann, &ben}) visitor->Do([&] { visitor->The<UIPhotoMode>().TakeSnapShot(); });
    day.Pass(2s);

    const auto npcs = day.server().Do([] { return FindAllInScene<NPCControl>(); });
    // The guide is picked as the NPC nearest to its planned place. std::ranges::min requires a
    // non-empty list, so the server's scene must hold at least one NPC.
    const SceneObject& guide = std::ranges::min(npcs, {}, [](const NPCControl* npc) {
                                   return Distance(npc->object().Position(), plan::guide.position);
                               })->object();
    // Ann's lens is compared with the server's copy of the guide. Dropping the height leaves only
    // the heading, so a lens higher or lower than the guide does not add to the angle.
    const Vector3 toLens = ann.The<UIPhotoMode>().camera->object().Position() - guide.Position();
    EXPECT_LT(Angle(guide.Forward(), toLens.WithY(0)), 10);
    EXPECT_EQ(day.backend().database.Value("SELECT count(*) FROM photos", {}), "2");
}

// Facing a lecturer a step away, as after talking to her: the selfie's lens, in front of both, comes between
// her and the visitor rather than show her back, however it is swung round.
TEST(PhotoMode, ASelfieBesideALecturerShowsTheVisitor) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.screen = {640, 360}});
    // Ann takes this same yaw and stands 1.2 back along it, so she looks straight at the guide.
    // With a yaw of 0 she would stand 1.2 lower in z, facing +z.
    const Vector3 toGuide = Quaternion::Yaw(plan::guide.yaw) * Vector3::forward;
    ann.Do([&] { ann.player().object().SetRotation(Quaternion::Yaw(plan::guide.yaw)); });
    ann.Teleport(plan::guide.position - toGuide * 1.2F);
    UnlockCamera(ann);
    Click(day, ann, {"Camera"});
    const SceneObject& lens = ann.The<UIPhotoMode>().camera->object();
    // Each orbit call counts as 2, and the loop does not put the lens back between rounds: 16
    // makes eight calls to the left, then -32 makes sixteen to the right, a net eight to the right
    // of the start.
    for (const float swing : {0.0F, 16.0F, -32.0F}) {
        ann.Do([&] {
            for (float turned = 0; turned < std::abs(swing); turned += 2)
                swing > 0 ? ann.The<UIPhotoMode>().OrbitLeft() : ann.The<UIPhotoMode>().OrbitRight();
        });
        day.Pass(4s);
        ann.Do([&] {
            const Vector3 chest = ann.Position() + Vector3::up * 0.85F;
            const Vector3 eye = lens.Position();
            // The ray stops 0.4 short of the chest, so what lies that close to it, such as the
            // visitor's own body, is not taken for an obstacle. An eye 1.5 away is checked over
            // the first 1.1.
            const auto hit =
                Physics::RayCast({eye, (chest - eye).Normalized()}, Distance(eye, chest) - 0.4F,
                                 MaskOf(defaultLayer, NPCControl::npcLayer), TriggerRule::Ignore);
            EXPECT_FALSE(hit) << "swung " << swing << ", hidden by " << hit->collider->object().name;
            EXPECT_GT(Distance(eye, chest), 0.3F);
        });
    }
}

TEST(PhotoMode, KeepsTheCameraOnItsRail) {
    OpenDay day;
    auto& ann = JoinWithCamera(day, "Ann");
    const SceneObject& lens = ann.The<UIPhotoMode>().camera->object();
    // Holds the button long enough for the lens to reach the end of its travel, then returns the
    // local z where it stopped: about -0.2 at first, and -6 once the camera is flipped.
    const auto hold = [&](const char* key) {
        ann.hands.MoveMouse(FindOnScreen(ann, key).value());
        ann.hands.MouseDown();
        day.Pass(6s);
        ann.hands.MouseUp();
        return lens.LocalPosition().z;
    };
    EXPECT_NEAR(hold("Zoom in"), -0.2F, 0.02F);
    Click(day, ann, {"Flip camera"});
    EXPECT_NEAR(hold("Zoom in"), -6, 0.02F);
}

TEST(PhotoMode, WorksAgainAfterTheConnectionWasLostDuringAPhoto) {
    OpenDay day;
    auto& ann = JoinWithCamera(day, "Ann");
    // The photo is started directly and the connection cut before the day moves on, so the loss
    // falls within the photo.
    ann.Do([&] { ann.The<UIPhotoMode>().TakeSnapShot(); });
    day.network().Cut("Ann");
    day.Pass(2s);
    EXPECT_FALSE(ann.The<UIPhotoMode>().takingPhoto);
    EXPECT_FALSE(ann.Do(UIManager::openUI));

    Click(day, ann, {"Try again"});
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld(); }));
    day.Pass(2s);
    UnlockCamera(ann);
    Click(day, ann, {"Camera", "Take photo"});
    day.Pass(2s);
    EXPECT_THAT(Album(day), ContainsRegex(photoName));
}

TEST(PhotoMode, InItsSimpleFormPostsToTheWebsiteAndToTheNetworksThatAreSet) {
    OpenDay day;
    day.internet().pages["/games/qssnapshots/qssnapsup.php"] = {200};
    day.internet().pages["/1.1/media/upload.json"] = {200};
    auto& ann = JoinWithCamera(day, "Ann",
                               {.settings = {{"photos.simple_mode", "true"},
                                             {"sharing.media_host", "https://media.example"},
                                             {"sharing.feed_host", "http://feed.example"},
                                             {"sharing.feed_app_id", "42"}}});
    Click(day, ann, {"Take photo"});
    day.Pass(3s);
    EXPECT_THAT(ann.LogText(), HasSubstr("Finished Uploading Screenshot."));
    EXPECT_THAT(Album(day), Not(ContainsRegex(photoName))) << "Nothing goes to the bucket.";

    Click(day, ann, {"Post picture", "Post to feed", "Close photo", "Leave photo mode"});
    EXPECT_THAT(ann.LogText(), HasSubstr("Shared To Twitter"));
    // The 42 comes from the settings above. Only the start of the address is compared, up to the
    // first encoded space of the description, so the rest of that text may vary.
    EXPECT_THAT(ann.Do([] { return Service<QuietBrowser>().opened.at(0); }),
                testing::StartsWith(
                    "http://feed.example/dialog/feed?app_id=42&link=&name=&caption=&description=I%20"));
    EXPECT_TRUE(IsFree(ann));
}

TEST(PhotoMode, ShowsThePhotoEvenWhenItCannotBeUploadedAndSaysSoWhenAnUploadFailed) {
    constexpr const char* notSaved = "Not saved in the album";
    struct Case {
        const char* line;
        std::map<std::string, std::string> settings;
        bool backendIsDown;
        bool told;
    };
    // The last field is true only where an upload was tried and failed. Without a secret key the
    // log gives the reason, but the card says nothing.
    const Case cases[] = {
        {"no credentials", {{"photos.secret_key", ""}}, false, false},
        {"HTTP 403", {{"photos.secret_key", "a-wrong-secret"}}, false, true},
        {"Connection refused", {}, true, true},
        {"Connection refused", {{"photos.simple_mode", "true"}}, true, true},
    };
    for (const auto& [line, settings, backendIsDown, told] : cases) {
        SCOPED_TRACE(line);
        OpenDay day;
        auto& ann = JoinWithCamera(day, "Ann", {.settings = settings});
        const auto setDown = [&, simple = settings.contains("photos.simple_mode")](bool down) {
            day.internet().backendIsDown = down;
            // The website's form is answered here, as the backend is handed no parsed form in the tests.
            if (simple) {
                day.internet().pages["/games/qssnapshots/qssnapsup.php"] =
                    down ? HttpResponse{.networkError = "Connection refused"} : HttpResponse{200};
            }
        };
        setDown(backendIsDown);
        Click(day, ann, {"Take photo"});
        day.Pass(3s);
        EXPECT_THAT(ann.VisibleText(), HasSubstr("Nice shot!"));
        EXPECT_EQ(ann.VisibleText().find(notSaved) != std::string::npos, told);
        EXPECT_THAT(ann.LogText(), AllOf(HasSubstr(line), Not(HasSubstr("a-wrong-secret"))));
        setDown(false);
        EXPECT_THAT(Album(day), Not(ContainsRegex(photoName)));
        // Missing or wrong credentials stay as they are for the whole visit, so only the cases
        // with an outage can recover.
        if (!backendIsDown) continue;

        // Once the backend answers again, the next photo arrives and its card says nothing of the last.
        Click(day, ann, {"Close photo", "Take photo"});
        day.Pass(3s);
        EXPECT_THAT(ann.VisibleText(), AllOf(HasSubstr("Nice shot!"), Not(HasSubstr(notSaved))));
    }
}

}  // namespace
}  // namespace qs
