#include <csignal>

#include "backend/Database.h"
#include "campus/GroundPlan.h"
#include "campus/Scenes.h"
#include "campus/npc/QuestCatalogue.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/AccountManager.h"
#include "foundation/ui/UIManager.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/GlobalChat.h"
#include "player/avatar/Player.h"
#include "screens/chat/UIChatMessage.h"
#include "support/TestUi.h"
#include "support/game/DesktopVisitor.h"
#include "support/game/QuestPlayer.h"
#include "support/game/RealTime.h"
#include "world/media/ViewVideo.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Vector2 windowSize{960, 540};

/// The warning and error lines of a log, each marked with whose it is. A visit expects none.
std::string Complaints(const std::string& log, const std::string& whose) {
    std::string found;
    for (const std::string& line : Split(log, '\n')) {
        const bool complains =
            line.find(" error ") != std::string::npos || line.find(" warn") != std::string::npos;
        if (complains) found += whose + ":" + line + "\n";
    }
    return found;
}

/// A second visitor without a window, in this process, to hear the first.
struct Listener : TestPeer {
    explicit Listener(RealPrograms& programs) : TestPeer("ben", {}, double(std::time(nullptr))) {
        Do([&] {
            Install<Storage>(std::make_shared<QuietStorage>());
            Install<SecureStore>(std::make_shared<QuietSecureStore>());
            Settings& settings = Service<Settings>();
            settings.Set("client.intro_seconds", "0");
            settings.Set("backend.url", programs.Variable("QUARRYSTONE_BACKEND_URL"));
            settings.Set("server.port", programs.Variable("QUARRYSTONE_SERVER_PORT"));
            RegisterScenes();
            Screen::Resize({1280, 720}, false);
            Service<Scene>().LoadNow(campusScene);
        });
    }
    ~Listener() { TakeErrors(); }  // The server goes first, which it rightly logs.
};

/// The speech bubble over the visitor's avatar, as another client shows it.
std::string BubbleOf(Visitor& speaker, TestPeer& other) {
    const Player* copy = speaker.SeenBy(other);
    if (!copy) return {};
    return other.Do([&]() -> std::string {
        const auto* chat = copy->object().FindInChildren<GlobalChat>();
        return chat && chat->uIChatMessage ? chat->uIChatMessage->chatText->text : "";
    });
}

/// What the next start must find as it was.
struct Kept {
    std::string nickname;
    int xp = 0;
    std::array<int, 8> look{};
    std::string quests;
    std::string items;
    std::string wardrobe;

    bool operator==(const Kept&) const = default;
};

/// In the order of their IDs, since the order in which they are stored means nothing.
std::string QuestsOf(const ProfileData& profile) {
    std::vector<std::string> quests;
    for (const auto& quest : profile.questProgression->questProgression)
        quests.push_back(ToJson(quest).ToText());
    std::ranges::sort(quests);
    return JoinWith(quests, ", ");
}

Kept KeptOf(const ProfileData& profile) {
    return {profile.nickname.c_str(),
            profile.XP,
            {profile.skinColourIndex, profile.hairColourIndex, profile.shirtPantsIndex,
             profile.hatPrefabIndex, profile.hairPrefabIndex, profile.beardPrefabIndex,
             profile.stachePrefabIndex, profile.accessoriesPrefabIndex},
            QuestsOf(profile),
            ToJson(profile.itemProgression).ToText(),
            ToJson(profile.wardrobeUnlocks).ToText()};
}

void PrintTo(const Kept& kept, std::ostream* out) {
    *out << kept.nickname << ", " << kept.xp << " XP, quests " << kept.quests << ", items " << kept.items;
}

class Visit : public testing::Test {
protected:
    /// Waits until the label can be clicked, and clicks it.
    void Press(DesktopVisitor& visitor, std::string_view label, Duration limit = 20s) {
        ASSERT_TRUE(time.Await([&] { return FindOnScreen(visitor, label).has_value(); }, limit))
            << "'" << label << "' did not come. The screen shows:\n"
            << visitor.VisibleText();
        visitor.ClickOn(label);
        time.Pass(0.3s);
    }

    /// For the button of a card that fades in and out. It is pressed only while the card takes a press: while
    /// the card still fades in, a press is lost on it, and while it fades out after a press that took, a
    /// second one would reach the world beneath once the fade is over. A player would press again only if a
    /// press was lost.
    void PressUntilGone(DesktopVisitor& visitor, std::string_view label) {
        const auto gone = [&] { return !FindOnScreen(visitor, label).has_value(); };
        const auto ready = [&] { return IsReady(visitor, label); };
        ASSERT_TRUE(time.Await([&] { return !gone(); }, 20s))
            << "'" << label << "' did not come. The screen shows:\n"
            << visitor.VisibleText();
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_TRUE(time.Await([&] { return gone() || ready(); }, 20s))
                << "'" << label << "' stays and takes no press. The screen shows:\n"
                << visitor.VisibleText();
            if (gone()) {
                EXPECT_GT(attempt, 0) << "'" << label << "' went before it was pressed";
                return;
            }
            visitor.ClickOn(label);
            if (time.Await(gone, 2s)) return;
        }
        ADD_FAILURE() << "'" << label << "' stayed after three clicks. The screen shows:\n"
                      << visitor.VisibleText();
    }

    /// Whether the control that the label names would act on a press now.
    static bool IsReady(DesktopVisitor& visitor, std::string_view label) {
        const std::optional<Vector2> pixel = FindOnScreen(visitor, label);
        return pixel && visitor.Do([&] {
            const SceneObject* hit = UiAt(*pixel);
            const auto* control = hit ? hit->FindInParents<Widget>() : nullptr;
            return control && control->IsInteractable();
        });
    }

    bool Shows(DesktopVisitor& visitor, std::string_view text, Duration limit = 20s) {
        return time.Await([&] { return visitor.VisibleText().find(text) != std::string::npos; }, limit);
    }

    static bool IsFree(Visitor& visitor) {
        return !visitor.Do(UIManager::openUI) && !visitor.player().controllerDisabled &&
               !visitor.player().inChat;
    }

    std::string QuestOf(Visitor& visitor, const char* subject) {
        return visitor.Do([&] { return Service<QuestCatalogue>().subjects.at(subject)->quest.ID; });
    }

    RealPrograms programs;
    RunningProgram& backend = programs.StartBackend();
    RunningProgram& server = programs.StartServer();
    const std::string display = programs.StartDisplay(int(windowSize.x), int(windowSize.y));
    RealTime time;
};

TEST_F(Visit, FromTheFirstStartToAReturnWithEverythingKept) {
    Listener ben(programs);
    time.peers = {&ben};
    ASSERT_TRUE(time.Await([&] { return ben.Do([] { return Player::localPlayer.Get() != nullptr; }); }, 60s));

    auto ann = std::make_unique<DesktopVisitor>(time, programs, "ann", display, windowSize);
    time.peers.push_back(ann.get());

    // The title, the tutorial, a name, the look and the tips.
    ASSERT_TRUE(time.Await([&] { return FindOnScreen(*ann, "Enter the campus").has_value(); }, 60s));
    ann->Shot("visit-01-title");
    Press(*ann, "Enter the campus");
    ASSERT_TRUE(time.Await([&] { return FindOnScreen(*ann, "Next").has_value(); }, 90s)) << ann->LogText();
    ann->Shot("visit-02-tutorial");
    for (int page = 0; page < 3; ++page) Press(*ann, "Next");
    Press(*ann, "New name");
    ann->PressKey("End");
    ann->PressKey("shift+Home");
    ann->Type("Annika");
    ann->Shot("visit-03-name");
    Press(*ann, "Choose my look");
    Press(*ann, "Beret");
    ann->Shot("visit-04-look");
    Press(*ann, "Save");
    Press(*ann, "Show tips");
    ASSERT_TRUE(Shows(*ann, "Two ways to walk"));
    ann->Shot("visit-05-tips");
    Press(*ann, "Close tips");
    PressUntilGone(*ann, "Let's explore");
    ASSERT_TRUE(time.Await([&] { return IsFree(*ann); }));
    EXPECT_EQ(ann->Profile().nickname, "Annika");

    // The starter quest, then Photography, which gives the camera.
    QuestPlayer quests(time, *ann);
    bool shotOfStarter = false;
    quests.beforePress = [&](const std::string&) {
        if (!std::exchange(shotOfStarter, true)) ann->Shot("visit-06-starter");
    };
    ASSERT_TRUE(quests.Finish("starter"));
    const std::string photography = QuestOf(*ann, "Photography");
    quests.beforePress = {};
    quests.StartSubject(6);
    ann->Shot("visit-07-photography");
    ASSERT_TRUE(quests.Finish(photography));
    EXPECT_TRUE(ann->The<UICharacterActions>().selfieCamActive);

    // The journal.
    Press(*ann, "Journal");
    ASSERT_TRUE(time.Await([&] { return ann->Do(UIManager::openUI); }));
    ann->Shot("visit-08-journal");
    ann->PressKey("Escape");
    ASSERT_TRUE(time.Await([&] { return IsFree(*ann); }));

    // A line that the other visitor reads.
    Press(*ann, "Chat");
    Press(*ann, "Chat line");
    ann->Type("Hello from the plaza");
    ann->PressKey("Return");
    EXPECT_TRUE(time.Await([&] { return BubbleOf(*ann, ben) == "Hello from the plaza"; }));
    ann->Shot("visit-09-chat");
    EXPECT_THAT(server.LogText(), HasSubstr("Hello from the plaza"));

    // A photo, which reaches the album.
    const auto photos = [&] {
        return Database(programs.Folder() / "var/backend.sqlite").Value("SELECT COUNT(*) FROM photos");
    };
    Press(*ann, "Camera");
    Press(*ann, "Take photo");
    EXPECT_TRUE(time.Await([&] { return photos() == "1"; }, 30s)) << ann->LogText();
    ann->Shot("visit-10-photo");
    Press(*ann, "Close photo");
    Press(*ann, "Leave photo mode");
    ASSERT_TRUE(time.Await([&] { return IsFree(*ann); }));

    // The stream on the stage's screen.
    ASSERT_TRUE(ann->WalkTo(plan::stageScreen.position.WithY(0) + Vector3{0, 0, -9}, 120s, 1.5F));
    SceneObject& screen = *ann->Do([] { return Ref<SceneObject>(FindObject("Stage screen")); });
    const VideoPlayer& video = *screen.Get<ViewVideo>().videoPlayer;
    const double before = ann->Do([&] { return video.PlaybackTime(); });
    ASSERT_TRUE(time.Await([&] { return video.IsPlaying() && video.PlaybackTime() > before + 1; }, 30s));
    ann->ClickAt(plan::stageScreen.position);
    EXPECT_TRUE(time.Await([&] { return ann->player().controllerDisabled; }, 10s));
    time.Pass(2.5s);
    ann->Shot("visit-11-stream");
    // Its picture shows a running clock, so new frames differ.
    const auto picture = [&] { return ann->Do([&] { return video.targetTexture->Pixels().rgba; }); };
    const std::vector<std::uint8_t> earlier = picture();
    time.Pass(1.5s);
    EXPECT_NE(picture(), earlier);
    ann->MovePointer(windowSize / 3);
    Press(*ann, "Leave");
    EXPECT_TRUE(time.Await([&] { return IsFree(*ann); }, 10s));

    // Closing the window ends the visit and stores it.
    const Kept kept = KeptOf(ann->Profile());
    ann->Quit();
    time.peers.pop_back();
    const std::string firstComplaints = ann->Complaints();
    ann->TakeErrors();  // They are among the complaints.
    ann.reset();
    EXPECT_TRUE(server.Says("Client disconnected. (1) players connected."));

    // The same visitor comes back: no onboarding, and all is as it was.
    ann = std::make_unique<DesktopVisitor>(time, programs, "ann", display, windowSize);
    time.peers.push_back(ann.get());
    Press(*ann, "Enter the campus", 60s);
    ASSERT_TRUE(time.Await([&] { return ann->IsInWorld(); }, 90s)) << ann->LogText();
    EXPECT_TRUE(Shows(*ann, "The open day is on!"));
    EXPECT_THAT(ann->VisibleText(), Not(HasSubstr("Welcome to Larkmoor")));
    ann->Shot("visit-12-return");
    PressUntilGone(*ann, "Let's explore");
    EXPECT_EQ(KeptOf(ann->Profile()), kept);
    EXPECT_TRUE(QuestPlayer(time, *ann).Quest(photography).isComplete);
    EXPECT_TRUE(time.Await([&] { return FindOnScreen(*ann, "Camera").has_value(); }));
    ann->Shot("visit-13-back");
    ann->Quit();
    time.peers.pop_back();

    // So that a change of the log's form cannot make the check below pass by seeing nothing.
    for (RunningProgram* program : {&backend, &server}) EXPECT_THAT(program->LogText(), HasSubstr(" info "));
    EXPECT_EQ(server.End(SIGTERM), 0);
    EXPECT_EQ(backend.End(SIGTERM), 0);
    EXPECT_EQ(Complaints(backend.LogText(), "backend") + Complaints(server.LogText(), "server") +
                  firstComplaints + ann->Complaints(),
              "");
    ann->TakeErrors();
}

}  // namespace
}  // namespace qs
