/*
 * Checks the engine's plain values and small services: records to and from JSON, rotations, text,
 * settings, the log, the clock, background work and camera rays. The first tests need no peer and
 * call the functions directly; those under Services run inside the peer of PeerTest, whose time
 * and log they read. The settings test works through environment variables, which belong to the
 * whole process, so it has to remove them when it is done.
 */
#include "engine/core/Background.h"
#include "engine/core/DateTime.h"
#include "engine/core/Paths.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Size { Small, Large };
QS_ENUM(Size, Small, Large)

struct Lid {
    MaybeList<bool> catches;
};
QS_RECORD(Lid, catches)

struct Box {
    MaybeText label;
    float weight = 0.1F;
    Size size = Size::Small;
    Shared<Lid> lid;
};
// The names given here are the keys in the JSON, written in this order.
QS_RECORD(Box, label, weight, size, lid)

TEST(Records, AreWrittenWholeAndReadLeniently) {
    EXPECT_EQ(ToJson(Box{}).ToText(), R"({"label":"","weight":0.1,"size":0,"lid":{"catches":[]}})");

    // The enum is written as a number but may be read by name, and an unknown key is passed over.
    // What the text leaves out keeps its default: label stays absent, while lid is still created,
    // with a list that counts as present.
    const auto box = FromJson<Box>(Json::Parse(R"({"size":"Large","stranger":1})"));
    EXPECT_TRUE(box.label.IsAbsent());
    EXPECT_EQ(box.weight, 0.1F);
    EXPECT_EQ(box.size, Size::Large);
    EXPECT_FALSE(box.lid->catches.IsAbsent());
    // Shared values compare by identity here, so the copy must hold a Lid of its own.
    EXPECT_NE(DeepCopy(box).lid, box.lid);
    EXPECT_EQ(Format("[{}]", Box{.label = "tea"}.label), "[tea]");
}

TEST(Records, SayWhereTheyAreWrong) {
    const auto read = [](const std::string& text) {
        // Returns a callable instead of reading at once, because ThrowsMessage runs it and catches
        // the exception. The text is captured by value, as the parameter is gone by then.
        return [text] { FromJson<Box>(Json::Parse(text, "box")); };
    };
    // The path starts with the name given to Parse and counts list items from zero, so the 3 that
    // is no bool is item 1.
    EXPECT_THAT(read(R"({"lid":{"catches":[true,3]}})"),
                ThrowsMessage<JsonError>(HasSubstr("box.lid.catches[1]")));
    EXPECT_THAT(read(R"({"size":"Huge"})"), ThrowsMessage<JsonError>(HasSubstr("'Huge'")));
    EXPECT_THAT(read("{"), ThrowsMessage<JsonError>(HasSubstr("line 1")));
    EXPECT_THAT(read(std::string(100'000, '[')), ThrowsMessage<JsonError>(HasSubstr("too deeply")));
}

TEST(Rotations, EulerAnglesComeBackAndYawIsClockwise) {
    EXPECT_LT(Distance(Quaternion::Yaw(90) * Vector3::forward, Vector3::right), 1e-5);
    // The last case looks straight along the vertical, where yaw and roll turn about the same axis
    // and many triples give one rotation; the one with zero roll is expected. The value 350 must
    // not come back as -10.
    for (const Vector3 angles : {Vector3{10, 200, 30}, {350, 45, 180}, {90, 70, 0}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(Distance(rotation.EulerAngles(), angles), 0.05) << angles.ToText();
        EXPECT_LT(
            Angle(Quaternion::LookRotation(rotation * Vector3::forward, rotation * Vector3::up), rotation),
            0.05);
    }
}

TEST(Strings, CountUtf16UnitsAndRefuseBrokenText) {
    // The letters take one unit each and the emoji two, which makes 4. A prefix of 3 would cut the
    // emoji in half, so it is left out whole.
    EXPECT_EQ(TextLength("aé😀"), 4);
    EXPECT_EQ(TextPrefix("aé😀", 3), "aé");
    EXPECT_TRUE(IsValidUtf8("aé😀\xEF\xBF\xBD"));
    // In order: an overlong form, an encoded surrogate, a sequence cut short, a lone continuation
    // byte, and a code point above U+10FFFF.
    for (const char* broken : {"\xC0\x80", "\xED\xA0\x80", "\xF0\x9F\x98", "\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(broken));
    }
    // As a spreadsheet program saves "Zoë’s café – 5€" in a Windows code page.
    EXPECT_EQ(FromWindows1252("Zo\xEB\x92s caf\xE9 \x96 5\x80\x81"), "Zoë’s café – 5€\u0081");
}

TEST(Settings, NameWhatIsWrong) {
    const TempFolder folder;
    const auto load = [&](const char* text) {
        // Each call overwrites the same file and builds fresh Settings, which find it through the
        // variable.
        WriteFile(folder.path / "own.toml", text);
        setenv("QUARRYSTONE_SETTINGS", (folder.path / "own.toml").c_str(), 1);
        return Settings();
    };
    EXPECT_EQ(load("log.level = 'error'").Text("log.level"), "error");
    EXPECT_THAT([&] { load("log.levle = 'error'"); }, ThrowsMessage<StartupError>(HasSubstr("log.levle")));
    EXPECT_THAT([&] { load("\nlog = = 1"); }, ThrowsMessage<StartupError>(HasSubstr("own.toml, line 2")));

    setenv("QUARRYSTONE_LOG_LEVEL", "warning", 1);
    // The environment wins over the file, which still says "error".
    EXPECT_EQ(load("log.level = 'error'").Text("log.level"), "warning");
    unsetenv("QUARRYSTONE_LOG_LEVEL");
    unsetenv("QUARRYSTONE_SETTINGS");
}

using Services = PeerTest;

TEST_F(Services, TextCannotForgeALogLine) {
    Log::Info("Ann said {}", "hi\nerror \x1b[2J");
    EXPECT_EQ(peer.LogText(), "Ann said hi\\nerror \\x1b[2J\n");
}

TEST_F(Services, WallTimeFollowsSimulatedTime) {
    peer.Pass(90.5s);
    EXPECT_EQ(DateTime::UtcNow().ToText("%Y-%m-%d %H:%M:%S"), "2026-03-14 10:01:30");
    EXPECT_EQ(DateTime::Parse("14/3/2026", "%d/%m/%Y"), DateTime::UtcNow().Date());
    // A day that the month does not have is refused, not carried over into March.
    EXPECT_FALSE(DateTime::Parse("30/2/2026", "%d/%m/%Y"));
}

TEST_F(Services, BackgroundResultsReachOnlyLivingOwners) {
    SceneObject& gone = CreateObject("gone");
    int sum = 0;
    // The results 1 and 10 differ so that the sum tells whose arrived: 11 would mean that the
    // destroyed owner was called too.
    ComputeInBackground<int>([] { return 1; }, {*this, [&](int value) { sum += value; }});
    ComputeInBackground<int>([] { return 10; }, {gone, [&](int value) { sum += value; }});
    gone.DestroyNow();
    ASSERT_TRUE(peer.Await([] { return !HasBackgroundWork(); }));
    EXPECT_EQ(sum, 1);
}

TEST_F(Services, ACameraRayPassesThroughThePointItWasAimedAt) {
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.object().SetPosition({1, 5, -4});
    camera.object().LookAt({});
    const Vector3 point{2, 1, 0};
    const Vector3 pixel = camera.WorldToScreen(point);
    EXPECT_GT(pixel.x, 640);
    const Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y});
    // Going along the ray by the distance to the point lands on it only if the ray has a direction
    // of unit length and passes through it.
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3);
}

}  // namespace
}  // namespace qs
