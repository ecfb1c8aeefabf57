#include "ScreenTools.h"
#include "engine/core/Strings.h"
#include "engine/device/Browser.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"
#include "npc/quest_ui/UIQuestActiveHint.h"
#include "player/avatar/GlobalChat.h"
#include "player/avatar/Player.h"
#include "screens/chat/UIChatMessage.h"
#include "support/game/QuestPlayer.h"
#include "world/map/UIMapLocator.h"

namespace qs {
namespace {

constexpr const char* directField = "Write a message";

TEST(GlobalChatScreens, ShowDotsThenTheLineAsItWasTyped) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");

    // Another panel closing the composer must not leave a second sender behind.
    Click(day, ann, {"Chat", "Map", "Chat"});
    TypeInto(ann, "Chat line", "<b>Hi</b>");
    day.Pass(1.5s);
    EXPECT_THAT(ben.VisibleText(), HasSubstr("••\n"));
    TapKey(ann, "enter");
    day.Pass(3.5s);
    EXPECT_THAT(ben.VisibleText(), HasSubstr("<b>Hi</b>"));
    const std::string& log = day.server().LogText();
    EXPECT_EQ(log.find("<b>Hi"), log.rfind("<b>Hi"));
    day.Pass(1s);
    EXPECT_THAT(ben.VisibleText(), Not(HasSubstr("Hi<")));
    EXPECT_TRUE(IsFree(ann));
}

// A visitor who says a few lines clicks the field again where the pointer rests, and types on.
TEST(GlobalChatScreens, LeaveTheAvatarWhereItStandsWhileLinesAreSaid) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    day.Pass(1s);
    Click(day, ann, {"Chat"});
    const std::optional<Vector2> field = FindOnScreen(ann, "Chat line");
    ASSERT_TRUE(field);
    const Vector3 standing = ann.Position();
    for (const char* line : {"www", "asd www.x.com;touch pwned", "dddd"}) {
        ClickAt(ann, *field);
        day.Pass(0.2s);
        ASSERT_TRUE(ann.Do(IsTypingInUi));
        for (const char letter : std::string(line)) {
            const std::string key(1, letter);
            ann.Get<RawInput>().Report(KeyChanged{.key = key, .down = true});
            ann.Get<RawInput>().Report(TextTyped{key});
            ann.Frame();
            ann.Get<RawInput>().Report(KeyChanged{.key = key, .down = false});
            ann.Frame();
        }
        TapKey(ann, "enter");
        day.Pass(1s);
    }
    day.Pass(3s);
    EXPECT_LT(Distance(standing, ann.Position()), 0.2F);
}

// The longest line would stand twelve lines tall, up to the top of the screen and over every bubble near it.
TEST(GlobalChatScreens, ShowALongLineAFewLinesAtATime) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    std::string line;
    for (int word = 0; TextLength(line) < GlobalChat::longestLine - 8; ++word)
        line += Format("word{:02} ", word);
    Click(day, ann, {"Chat"});
    Send(day, ann, "Chat line", line);

    const UIChatMessage& bubble = *ann.SeenBy(ben)->object().FindInChildren<UIChatMessage>();
    std::string seen;
    for (int look = 0; look < 80 && ben.Do([&] { return bubble.showingMessage; }); ++look) {
        const std::string shown = ben.Do([&] { return bubble.chatText->text; });
        EXPECT_LE(std::ranges::count(shown, '\n'), UIChatMessage::pageLines - 1) << shown;
        if (!seen.ends_with(shown)) seen += shown + "\n";
        day.Pass(1s);
    }
    for (const std::string& word : Split(line, ' ')) EXPECT_THAT(seen, HasSubstr(word));
    EXPECT_EQ(LayoutFaults(ben), "");
}

/// A visitor's bubble on another's screen: its box, and where its text comes in the order of drawing.
struct BubbleSeen {
    Rect box;
    std::ptrdiff_t drawn = -1;
};

BubbleSeen SeenOver(Visitor& speaker, Visitor& viewer) {
    return viewer.Do([&] {
        const UIChatMessage& bubble = *speaker.SeenBy(viewer)->object().FindInChildren<UIChatMessage>();
        const auto& drawn = Service<UiSystem>().ArrangeScreen();
        const auto text = std::ranges::find(drawn, &RectTransform::Of(bubble.chatText->object()),
                                            [](const UiSystem::Shown& item) { return item.rect.Get(); });
        return BubbleSeen{RectTransform::Of(*bubble.object().Children().at(0)).ScreenRect(),
                          text == drawn.end() ? -1 : text - drawn.begin()};
    });
}

/// Three visitors side by side a few steps in front of the viewer.
std::vector<Visitor*> StandACrowdBefore(OpenDay& day, Visitor& viewer) {
    const Vector3 lawn{36, 0, 24};
    viewer.Do([&] { viewer.player().object().SetRotation(Quaternion::Yaw(90)); });
    viewer.Teleport(lawn);
    std::vector<Visitor*> crowd{&day.Join("Ben"), &day.Join("Cat"), &day.Join("Dan")};
    for (int place = 0; place < 3; ++place) {
        Visitor& speaker = *crowd[place];
        speaker.Do([&] { speaker.player().object().SetRotation(Quaternion::Yaw(270)); });
        speaker.Teleport(lawn + Vector3{7, 0, float(place - 1) * 1.1F});
    }
    day.Pass(1s);
    return crowd;
}

// Three visitors side by side a few steps away, talking at once: their bubbles would lie one over another,
// in the order in which they joined, so that one could be read and the others never.
TEST(GlobalChatScreens, KeepABubbleOfACrowdReadable) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const std::vector<Visitor*> crowd = StandACrowdBefore(day, ann);
    const auto say = [&](Visitor& speaker, const std::string& line) {
        speaker.Do([&] { speaker.player().object().Get<GlobalChat>().SendChatMessage(line); });
        day.Pass(0.5s);
    };

    // Short lines: the two in front stand clear of each other, one raised over the other.
    say(*crowd[0], "Is the cafe open?");
    say(*crowd[1], "Where is the stage?");
    const BubbleSeen ben = SeenOver(*crowd[0], ann);
    const BubbleSeen cat = SeenOver(*crowd[1], ann);
    EXPECT_FALSE(HasArea(Intersection(ben.box, cat.box)));
    day.Pass(8s);

    // Long lines leave no room over the heads: the newest is drawn over the others, whoever joined first.
    std::string line;
    for (int word = 0; TextLength(line) < GlobalChat::longestLine - 8; ++word)
        line += Format("word{:02} ", word);
    for (Visitor* speaker : {crowd[2], crowd[1], crowd[0]}) say(*speaker, line);
    EXPECT_GT(SeenOver(*crowd[0], ann).drawn, SeenOver(*crowd[1], ann).drawn);
    EXPECT_GT(SeenOver(*crowd[1], ann).drawn, SeenOver(*crowd[2], ann).drawn);
    say(*crowd[2], "And the library?");
    EXPECT_GT(SeenOver(*crowd[2], ann).drawn, SeenOver(*crowd[0], ann).drawn);
}

/// The lines that a bubble draws, where its words break at the width it was given.
int DrawnLines(Visitor& viewer, const UIChatMessage& bubble) {
    return viewer.Do([&] {
        const Text& text = *bubble.chatText;
        TextLayout layout;
        layout.Set(text.text, text.font, text.size, text.richText);
        const Vector2 room = RectTransform::Of(text.object()).Size();
        return int(layout.Break(room + Vector2{1, 1}, true, 0).size());
    });
}

std::string LongLine(const std::string& speaker) {
    std::string line;
    for (int word = 1; TextLength(line) < GlobalChat::longestLine - 8; ++word)
        line += Format("{}{:02}word ", speaker, word);
    return line;
}

class CrowdBubbles : public testing::TestWithParam<Vector2> {};

// Three visitors a few steps apart say a long line at once. Each line is read on the screen of one of them,
// its own among them, page by page: whole, inside the screen, below the display's top row, clear of the
// other bubbles, and with no word left alone on a line by breaking a page again.
TEST_P(CrowdBubbles, AreEachReadWholeAndInsideTheScreen) {
    OpenDay day;
    const bool upright = GetParam().y > GetParam().x;
    std::map<std::string, std::string> phone;
    if (upright) phone["platform"] = "android";
    auto& ann = day.Join("Ann", {.settings = phone, .screen = GetParam(), .window = true});
    // The bubbles are drawn with real type; the campus behind them would take minutes.
    for (Camera* camera : ann.Do([] { return FindAllInScene<Camera>(Inactive::Include); })) {
        camera->cullingMask = 0;
        camera->background = Colour::black;
    }
    std::vector<Visitor*> crowd = StandACrowdBefore(day, ann);
    crowd[2] = &ann;
    ann.Teleport(crowd[0]->Position() + Vector3{-4.5F, 0, 1.5F});
    day.Pass(1s);

    for (int index = 0; index < 3; ++index) {
        Visitor& speaker = *crowd[index];
        const std::string line = LongLine(std::string(1, char('A' + index)));
        speaker.Do([&] { speaker.player().object().Get<GlobalChat>().SendChatMessage(line); });
        day.Pass(0.3s);
    }
    const Rect room{{0, 0}, {GetParam().x, GetParam().y * 0.88F}};
    for (int look = 0; look < 25; ++look) {
        std::vector<Rect> boxes;
        for (Visitor* speaker : crowd) {
            const UIChatMessage& bubble = *speaker->SeenBy(ann)->object().FindInChildren<UIChatMessage>();
            if (!ann.Do([&] { return bubble.showingMessage; })) continue;
            const Rect box = SeenOver(*speaker, ann).box;
            EXPECT_EQ(Intersection(box, room), box) << look;
            for (const Rect& other : boxes) EXPECT_FALSE(HasArea(Intersection(box, other))) << look;
            boxes.push_back(box);
            EXPECT_LE(DrawnLines(ann, bubble), UIChatMessage::pageLines) << look;
        }
        if (look < 10) EXPECT_EQ(boxes.size(), 3U) << look;
        EXPECT_EQ(LayoutFaults(ann), "") << look;
        day.Pass(2s);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CrowdBubbles, testing::Values(Vector2{1280, 720}, Vector2{540, 960}));

// A cleared line is no longer being typed, and the composer keeps the keys until it closes.
TEST(GlobalChatScreens, DropTheDotsWhenTheLineIsCleared) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    Click(day, ann, {"Chat"});
    TypeInto(ann, "Chat line", "Hi");
    day.Pass(1.5s);
    ASSERT_THAT(ben.VisibleText(), HasSubstr("•"));
    TapKey(ann, "backspace");
    TapKey(ann, "backspace");
    day.Pass(1.5s);
    EXPECT_THAT(ben.VisibleText(), Not(HasSubstr("•")));
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("•")));
    EXPECT_TRUE(ann.Do(IsTypingInUi));
    EXPECT_TRUE(ann.player().inChat);
    TypeText(ann, "a");
    day.Pass(1.5s);
    EXPECT_THAT(ben.VisibleText(), HasSubstr("•"));
}

// Upright, the quest hint spans most of the width just below the top row: a bubble raised there is covered.
TEST(GlobalChatScreens, RaiseNoBubbleUnderTheQuestHintOnAPhone) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.settings = {{"platform", "android"}}, .screen = {540, 960}});
    const std::vector<Visitor*> crowd = StandACrowdBefore(day, ann);
    const Rect hint =
        ann.Do([&] { return RectTransform::Of(ann.The<UIQuestActiveHint>().object()).ScreenRect(); });
    for (Visitor* speaker : crowd) {
        speaker->Do(
            [&] { speaker->player().object().Get<GlobalChat>().SendChatMessage("Is the cafe open?"); });
        day.Pass(0.5s);
    }
    for (Visitor* speaker : crowd) EXPECT_FALSE(HasArea(Intersection(SeenOver(*speaker, ann).box, hint)));
    EXPECT_EQ(LayoutFaults(ann), "");
}

// Upright, someone talking at the far side of the hub has a bubble at the height of the quest hint.
TEST(GlobalChatScreens, AreNotReadThroughTheQuestHint) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.settings = {{"platform", "android"}}, .screen = {540, 960}});
    auto& ben = day.Join("Ben");
    ben.Teleport(ann.Do([] { return Camera::Main()->object().TransformPoint({-1, 0, 14}).WithY(0); }));
    day.Pass(1s);
    std::string line;
    while (line.size() < 100) line += "Where is the maker space? ";
    ben.Do([&] { ben.player().object().Get<GlobalChat>().SendChatMessage(line); });
    day.Pass(1s);
    const auto [hint, shown] = ann.Do([&] {
        SceneObject& panel = ann.The<UIQuestActiveHint>().object();
        return std::pair{RectTransform::Of(panel).ScreenRect(), panel.FindInParents<Canvas>()->IsEnabled()};
    });
    ASSERT_TRUE(HasArea(Intersection(SeenOver(ben, ann).box, hint)))
        << "the bubble is not at the hint's height";
    EXPECT_FALSE(shown);
    ben.Do([&] { ben.player().object().Get<GlobalChat>().SendChatMessage("Hi"); });
    day.Pass(1s);
    EXPECT_TRUE(
        ann.Do([&] { return ann.The<UIQuestActiveHint>().object().FindInParents<Canvas>()->IsEnabled(); }));
}

// The subject picker stands at the foot of a wide screen, where the composer opens.
TEST(GlobalChatScreens, OpenOverTheSubjectPicker) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    QuestPlayer(day, ann).StandOnSubject(3);
    ASSERT_TRUE(FindOnScreen(ann, "Start Quest"));
    Click(day, ann, {"Chat"});
    EXPECT_TRUE(FindOnScreen(ann, "Chat line"));
    EXPECT_EQ(LayoutFaults(ann), "");
    Click(day, ann, {"Chat"});
    EXPECT_TRUE(FindOnScreen(ann, "Start Quest"));
}

TEST(Chat, RelaysNothingLongerThanTheComposerTakes) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    day.network().RecordTraffic("Ben");
    ann.Do([&] {
        ann.player().CmdSendChatMessage(std::string(2000, 'x'));
        ann.player().CmdSendDirectChat(ben.SeenBy(ann), std::string(2000, 'x'));
        ann.player().CmdSendChatMessage(std::string(280, 'y'));
    });
    day.Pass(1s);
    EXPECT_THAT(day.network().TrafficTo("Ben"), Not(HasSubstr("xxxxxxxx")));
    EXPECT_THAT(day.network().TrafficTo("Ben"), HasSubstr(std::string(280, 'y')));
    EXPECT_THAT(day.server().LogText(), AllOf(HasSubstr("CmdSendChatMessage from connection"),
                                              HasSubstr("was dropped: its 2002 bytes")));
}

TEST(GlobalChatScreens, DropTheDotsWhenTheComposerClosesDuringALine) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Click(day, ann, {"Chat"});
    Send(day, ann, "Chat line", "Hello");
    TypeInto(ann, "Chat line", "and");
    Click(day, ann, {"Chat"});
    day.Pass(5s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("•")));
    EXPECT_TRUE(IsFree(ann));
}

TEST(DirectChatScreens, CarryAConversationFromTheNameTagToTheNextStart) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    ann.ClickAt(ben.Position() + Vector3::up * 0.6F);
    day.Pass(1s);
    Click(day, ann, {"Start chat", "Send request"});
    EXPECT_THAT(ben.VisibleText(), HasSubstr("Ann [ONLINE]"));
    EXPECT_FALSE(FindOnScreen(ben, directField));

    Click(day, ben, {"Accept"});
    Send(day, ann, directField, "<size=99>see www.larkmoor.example/?a=1&b=2");
    EXPECT_THAT(ben.VisibleText(), HasSubstr("<size=99>see www.larkmoor.example/?a=1&b=2"));
    Click(day, ben, {"Open link"});
    EXPECT_THAT(ben.Do([] { return Service<QuietBrowser>().opened; }),
                testing::ElementsAre("https://www.larkmoor.example/?a=1&b=2"));

    ben.Quit();
    day.Pass(1s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Ben [OFFLINE]"));
    EXPECT_FALSE(FindOnScreen(ann, directField));
    EXPECT_TRUE(IsFree(ann));

    auto& again = day.Join("Ben");
    Click(day, again, {"Chat tab"});
    EXPECT_THAT(again.VisibleText(), AllOf(HasSubstr("Ann [ONLINE]"), HasSubstr("see www")));
    Send(day, again, directField, "I am back");
    EXPECT_THAT(ann.VisibleText(), AllOf(HasSubstr("Ben [ONLINE]"), HasSubstr("I am back")));
}

// Minimised, a conversation's tab stays at the right edge, where the map's close button comes.
TEST(DirectChatScreens, LetTheMapBeClosedOverAMinimisedChat) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    BeginChat(day, ann, ben);
    Click(day, ann, {"Send request"});
    Click(day, ben, {"Accept"});
    Click(day, ann, {"Minimise"});
    day.Pass(1s);
    ASSERT_FALSE(FindOnScreen(ann, directField));

    Click(day, ann, {"Map"});
    day.Pass(1s);
    const Vector2 close = ann.Do([&] {
        SceneObject& map = ann.The<UIMapLocator>().mapUICanvas->object();
        return RectTransform::Of(*map.FindChild("close")).ScreenRect().Centre();
    });
    ClickAt(ann, close);
    day.Pass(1s);
    EXPECT_FALSE(ann.Do([&] { return ann.The<UIMapLocator>().mapUICanvas->IsEnabled(); }));
    EXPECT_FALSE(FindOnScreen(ann, directField)) << "the click opened the chat";
    EXPECT_TRUE(FindOnScreen(ann, "Chat tab")) << "the tab comes back once the map is closed";
}

TEST(DirectChatScreens, LeaveNothingOfADeclinedChatOnThePageThatIsReused) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    auto& cat = day.Join("Cat");
    BeginChat(day, ann, ben);
    Click(day, ann, {"Send request"});
    Send(day, ann, directField, "A secret");
    Click(day, ben, {"Decline"});
    EXPECT_THAT(ben.Profile().directChats, testing::IsEmpty());

    BeginChat(day, ben, cat);
    Click(day, ben, {"Send request"});
    EXPECT_THAT(ben.VisibleText(), AllOf(HasSubstr("Cat [ONLINE]"), Not(HasSubstr("A secret"))));

    // Her next line is a new invitation, which waits behind its tab.
    Send(day, ann, directField, "Still there?");
    EXPECT_EQ(ben.Profile().directChats.size(), 2U);
    EXPECT_THAT(ben.VisibleText(), AllOf(HasSubstr("Cat [ONLINE]"), Not(HasSubstr("Still there?"))));
}

TEST(DirectChatScreens, LeadToThePartnerUntilTheyMeetOrThePartnerLeaves) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    const std::size_t questTargets = ann.player().targets.size();
    ben.Teleport(ann.Position() + Vector3::right * 10);
    BeginChat(day, ann, ben);
    Click(day, ann, {"Find them"});
    EXPECT_EQ(ann.player().targets.size(), questTargets + 1);
    ann.Teleport(ben.Position() + Vector3::right);
    EXPECT_EQ(ann.player().targets.size(), questTargets);

    ben.Teleport(ann.Position() + Vector3::forward * 8);
    Click(day, ann, {"Chat tab", "Find them"});
    ben.Quit();
    day.Pass(1s);
    EXPECT_EQ(ann.player().targets.size(), questTargets);
}

}  // namespace
}  // namespace qs
