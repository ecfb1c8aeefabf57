// What one player sends that the server would pass on to everyone, or that another player's device keeps,
// tried on real sockets against the game's own server, as a changed client would send it.
#include <numeric>

#include "engine/core/Strings.h"
#include "foundation/profile/UserProfile.h"
#include "player/actions/Emotions.h"
#include "player/avatar/Story.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

/// How many times the text stands in the log.
long Count(const std::string& log, std::string_view text) {
    long count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

class CrowdHarm : public testing::Test {
protected:
    OpenDay day{{.realNetwork = true}};
    Visitor& ann = day.Join("Ann");
    Visitor& mal = day.Join("Mal");
};

struct Flood {
    const char* command;
    std::function<void(Player&)> sendOne;
};

// Each of these reaches every client. A person does each a few times a second at the most.
TEST_F(CrowdHarm, ARelayedCommandThatComesFasterThanPlayIsDroppedAndNobodyIsCutOff) {
    const std::vector<Flood> floods = {
        {"CmdSendChatMessage", [](Player& player) { player.CmdSendChatMessage("spam"); }},
        {"CmdOpenCloseChat", [](Player& player) { player.CmdOpenCloseChat(true); }},
        {"CmdSetEmote", [](Player& player) { player.emotions->CmdSetEmote(1); }},
        {"CmdThrowHat", [](Player& player) { player.CmdThrowHat(); }},
        {"CmdPhotoMode", [](Player& player) { player.CmdPhotoMode(true); }},
        {"CmdTakePhoto", [](Player& player) { player.CmdTakePhoto(); }},
        {"CmdTriggerSkateboard", [](Player& player) { player.CmdTriggerSkateboard(true); }},
        {"CmdTriggerAction",
         [](Player& player) { player.CmdTriggerAction(3, true, false, Player::TriggerActionType::Toggle); }},
    };
    // Within what a connection may send in all, which cuts off a sender of thousands at once.
    for (const Flood& flood : floods) {
        mal.Do([&] {
            for (int i = 0; i < 250; ++i) flood.sendOne(mal.player());
        });
        day.Frame();
    }
    day.Pass(2s);
    const std::string& log = day.server().LogText();
    for (const Flood& flood : floods)
        EXPECT_THAT(log, HasSubstr(Format("{} from connection", flood.command))) << flood.command;
    // The burst of fifteen, and a line a second since.
    EXPECT_LE(Count(log, "CHAT: ' spam '"), 18);
    EXPECT_TRUE(ann.IsInWorld());
    EXPECT_TRUE(mal.IsInWorld());

    // An honest line, once the sender has paused, goes through.
    day.Pass(3s);
    mal.Do([&] { mal.player().SendChatMessage("Sorry about that"); });
    EXPECT_TRUE(day.Await([&] { return ann.VisibleText().find("Sorry about that") != std::string::npos; }));
}

TEST_F(CrowdHarm, AListOfHeldItemsIsPassedOnOnlyWhenTheAvatarCouldHoldIt) {
    const int entries = mal.Do([&] { return int(mal.player().actionIDItems->itemIDs.size()); });
    EXPECT_EQ(mal.player().heldEntries, entries);  // The server counts what it does not build.

    std::vector<int> huge(60'000, 0);
    std::iota(huge.begin(), huge.end(), 0);
    mal.Do([&] {
        mal.player().CmdUpdateActionIDs(huge);
        mal.player().CmdUpdateActionIDs({0, entries});
        mal.player().CmdUpdateActionIDs({1, 1});
        mal.player().CmdUpdateActionIDs({-1});
    });
    day.Pass(1s);
    const std::string& log = day.server().LogText();
    EXPECT_THAT(log, HasSubstr("CmdUpdateActionIDs from connection"));
    EXPECT_EQ(Count(log, "sent a list of held items that it cannot hold"), 3);
    EXPECT_TRUE(ann.Do([&] { return mal.SeenBy(ann)->actionIDItems->currentItems.empty(); }));

    mal.Do([&] { mal.player().CmdUpdateActionIDs({2}); });
    EXPECT_TRUE(day.Await([&] {
        return ann.Do(
            [&] { return std::ranges::count(mal.SeenBy(ann)->actionIDItems->currentItems, 2) == 1; });
    }));
    EXPECT_TRUE(ann.IsInWorld());
}

// Records that are each within the bound may not add up past it: every joiner is sent all of them.
TEST_F(CrowdHarm, AProfilesRecordsAreHeldToOneBoundTogether) {
    const auto unlocks = Shared<WardrobeUnlocks>::New();
    unlocks->itemIDs.assign(1, std::string(ProfileData::largestPublicView / 2, 'w'));
    const auto items = Shared<ItemProgression>::New();
    items->itemProgression.push_back(Shared<ItemProgress>::New());
    items->itemProgression.back()->itemID = std::string(ProfileData::largestPublicView / 2, 'i');
    mal.Do([&] {
        mal.player().userProfile->CmdUpdateWardrobeUnlocks(unlocks);
        mal.player().userProfile->CmdUpdateItemProgression(items);
    });
    day.Pass(1s);
    EXPECT_THAT(day.server().LogText(), HasSubstr("A profile whose public view is larger than"));
    const std::size_t shared = day.server().Do([&] {
        const Player& onServer = *mal.SeenBy(day.server());
        return ToWire(PublicView(onServer.userProfile->data.Get())).size();
    });
    EXPECT_LE(shared, ProfileData::largestPublicView);
    EXPECT_GT(shared, ProfileData::largestPublicView / 2);

    Visitor& cy = day.Join("Cyd");
    const Player& seen = *mal.SeenBy(cy);
    EXPECT_EQ(cy.Do([&] { return seen.userProfile->data->wardrobeUnlocks->itemIDs.size(); }), 1U);
}

// Every change of a profile goes to everyone: after the few of a visit, the newest goes once in a while.
TEST_F(CrowdHarm, AProfileChangedOverAndOverIsPassedOnOnceInAWhileWithTheNewest) {
    const auto hatSeenByAnn = [&] {
        return ann.Do([&] { return mal.SeenBy(ann)->userProfile->data->hatPrefabIndex; });
    };
    for (int hat = 1; hat <= 7; ++hat) {
        mal.Do([&] {
            mal.Profile().hatPrefabIndex = hat;
            mal.player().userProfile->UpdateProfileCustomisation();
        });
        day.Frame();
    }
    day.Pass(2s);
    EXPECT_LT(hatSeenByAnn(), 7);
    EXPECT_TRUE(day.Await([&] { return hatSeenByAnn() == 7; }, 15s));

    // Joining again brings no fresh burst: the account's changes still come once in a while.
    mal.Quit();
    Visitor& again = day.Join("Mal");
    const auto hatOfAgain = [&] {
        return ann.Do([&] { return again.SeenBy(ann)->userProfile->data->hatPrefabIndex; });
    };
    ASSERT_TRUE(day.Await([&] { return hatOfAgain() == 7; }, 15s));
    for (int hat = 1; hat <= 3; ++hat) {
        again.Do([&] {
            again.Profile().hatPrefabIndex = hat;
            again.player().userProfile->UpdateProfileCustomisation();
        });
        day.Frame();
    }
    day.Pass(2s);
    EXPECT_NE(hatOfAgain(), 3);
}

// A stranger's lines land in the receiver's own profile, which its device stores and sends up.
TEST_F(CrowdHarm, AStrangersDirectMessagesKeepOnlyTheNewestAndTheReceiverStillSaves) {
    mal.Do([&] {
        Player& receiver = *ann.SeenBy(mal);
        for (int i = 0; i < 50; ++i) mal.player().CmdSendDirectChatRequest(&receiver);
        for (int i = 0; i < 500; ++i) mal.player().CmdSendDirectChat(&receiver, Format("line {}", i));
    });
    day.Pass(2s);
    const std::string& log = day.server().LogText();
    EXPECT_THAT(log, HasSubstr("CmdSendDirectChat from connection"));
    EXPECT_THAT(log, HasSubstr("CmdSendDirectChatRequest from connection"));
    ASSERT_EQ(ann.Profile().directChats.size(), 1U);
    const auto& lines = ann.Profile().directChats.front()->directChatMessages;
    EXPECT_GE(lines.size(), 15U);
    EXPECT_LE(lines.size(), 20U);

    // Now and for as long as it goes on, the receiver's own changes reach the others and the backend.
    mal.Do([&] {
        for (int i = 0; i < 500; ++i) mal.player().CmdSendDirectChat(ann.SeenBy(mal), std::string(280, 'z'));
    });
    ann.Do([&] {
        ann.Profile().hatPrefabIndex = 3;
        ann.player().UpdateProfileCustomisation(Player::localUserProfile->data.Get());
    });
    const std::string id = ann.PlayerId();
    EXPECT_TRUE(day.Await([&] {
        const Shared<ProfileData> stored = day.StoredProfile(id);
        return stored && stored->hatPrefabIndex == 3 &&
               ann.SeenBy(mal)->userProfile->data->hatPrefabIndex == 3;
    }));
    EXPECT_LE(day.StoredProfile(id)->directChats.at(0)->directChatMessages.size(), DirectChat::keptLines);
}

// As a device that was written to for hours before these bounds kept its chats: it starts as any other.
TEST(CrowdHarmStored, AProfileWithLongConversationsStartsDressedAndKeepsTheNewest) {
    OpenDay day{{.realNetwork = true}};
    Visitor& ben = day.Join("Ben");
    Visitor& ann = day.Join(
        "Ann", {.profile = [](ProfileData& profile) {
            profile.hatPrefabIndex = 2;
            for (int partner = 0; partner < 30; ++partner) {
                auto chat = Shared<DirectChat>::New();
                chat->backendID = Format("partner{}", partner);
                chat->name = Format("Partner {}", partner);
                chat->accepted = true;
                for (int line = 0; line < 150; ++line)
                    chat->directChatMessages.push_back({Format("{} {}", line, std::string(470, 'x')), false});
                profile.directChats.push_back(chat);
            }
        }});
    const std::string& log = ann.LogText();
    EXPECT_THAT(log, Not(HasSubstr("too large")));
    EXPECT_TRUE(day.Await([&] { return ann.SeenBy(ben)->userProfile->data->hatPrefabIndex == 2; }));
    const auto& chats = ann.Profile().directChats;
    ASSERT_EQ(chats.size(), DirectChat::keptChats);
    EXPECT_EQ(chats.front()->backendID, "partner10");
    EXPECT_EQ(chats.back()->directChatMessages.size(), DirectChat::keptLines);
    EXPECT_TRUE(chats.back()->directChatMessages.back().message.starts_with("149 "));
}

}  // namespace
}  // namespace qs
