/*
 * Puts simulated visitors through joining, queueing, leaving and losing the server, and judges the
 * result by their screens, their positions and their place in the world. Each test builds its own
 * OpenDay, which holds the server, the backend and the visitors, so nothing carries over between
 * tests. Time moves through day.Pass, and a check comes after enough of it for messages and
 * retries to arrive. An account is found again by joining under the same name after Quit.
 */
#include <bit>

#include "campus/GroundPlan.h"
#include "engine/net/NetworkClient.h"
#include "engine/ui/Image.h"
#include "foundation/network/CannotConnect.h"
#include "foundation/network/Messages.h"
#include "foundation/network/PlayerManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "player/avatar/Player.h"
#include "support/game/OpenDay.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Admission, LetsTheHeadOfTheQueueInWhenSomeoneLeaves) {
    // The limit counts visitors in the world, not those who wait: Ann takes the one place, so Ben
    // and Cat both queue.
    OpenDay day({.queueLimit = 1});
    auto& ann = day.Join("Ann");
    auto& ben = day.Connect("Ben");
    // Connecting a second apart fixes the order, Ben before Cat, on which the "1/2" and "2/2"
    // below depend.
    day.Pass(1s);
    auto& cat = day.Connect("Cat");
    day.Pass(20s);
    EXPECT_THAT(ben.VisibleText(), AllOf(HasSubstr("You are in the queue."), HasSubstr("1/2")));
    EXPECT_THAT(cat.VisibleText(), HasSubstr("2/2"));

    ann.Quit();
    day.Pass(4s);
    EXPECT_TRUE(ben.IsInWorld());
    EXPECT_THAT(ben.VisibleText(), Not(HasSubstr("queue")));
    // Both numbers drop for Cat, from 2/2 to 1/1, because Ben has left the queue as well as moved
    // ahead.
    EXPECT_THAT(cat.VisibleText(), HasSubstr("1/1"));
}

TEST(Admission, VisitorsSeeEachOtherAndComeBackWhereTheyStood) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    const Vector3 lawn{-12, 0, 24};
    ann.Teleport(lawn);
    // This reads Ann's avatar in Ben's game, so the new position must have crossed the network.
    EXPECT_LT(Distance(ann.SeenBy(ben)->object().Position(), lawn), 0.1);
    EXPECT_EQ(ben.The<PlayerManager>().numPlayers, 2);

    ann.Quit();
    EXPECT_LT(Distance(day.Join("Ann").Position(), lawn), 0.2);
}

TEST(Admission, AStoredPlaceOrFactionThatTheGameDoesNotKnowStartsTheVisitorAsANewOne) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.profile = [](ProfileData& profile) {
                             // bit_cast puts the byte 200 into the enum as it stands, and compiles
                             // only while Faction is one byte wide.
                             profile.transformPosRot = {{1e9F, 0, 0}, 0};
                             profile.faction =
                                 std::bit_cast<Faction>(std::uint8_t{200});  // As a broken save holds.
                         }});
    EXPECT_LT(Distance(ann.Position(), plan::start.position), 2);
    EXPECT_LT(int(ann.Profile().faction), facultyCount);
    EXPECT_THAT(ann.LogText(), HasSubstr("is not on the campus"));

    // Joining again shows that the corrected place and faction were stored, not just used for the
    // first visit.
    ann.Quit();
    const Shared<ProfileData> stored = day.StoredProfile(day.Join("Ann").PlayerId());
    EXPECT_LT(Distance(stored->transformPosRot.position, plan::start.position), 2);
    EXPECT_LT(int(stored->faction), facultyCount);
}

TEST(Admission, TheOverlayReconnectsAfterTheServerHasBeenAway) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    day.StopServer();
    day.Pass(2s);
    EXPECT_FALSE(ann.IsInWorld());
    EXPECT_EQ(ann.The<CannotConnect>().icon->sprite.icon, "cloud_off");
    // This try is made while the server is still down, so the later one also shows that a failed
    // try does not use up the button.
    ann.ClickOn("Try again");
    day.Pass(3s);

    day.StartServer();
    ann.ClickOn("Try again");
    day.Pass(4s);
    EXPECT_TRUE(ann.IsInWorld());
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Cannot connect")));
}

TEST(Admission, AClientThatCameFirstGetsInByItself) {
    OpenDay day;
    // The server is gone before Ann connects, and nobody clicks here: her client has to keep
    // trying by itself.
    day.StopServer();
    auto& ann = day.Connect("Ann");
    day.Pass(3s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Cannot connect"));
    day.StartServer();
    day.Pass(5s);
    EXPECT_TRUE(ann.IsInWorld());
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Cannot connect")));
}

TEST(Admission, RefusesAnotherAccountsIdAndAPlaceThatIsNoPlace) {
    // Ann holds the only place, so each forger is still waiting outside when its own SpawnMessage
    // goes out.
    OpenDay day({.queueLimit = 1});
    auto& ann = day.Join("Ann");
    const auto ask = [&](const std::string& name, const std::function<SpawnMessage(Visitor&)>& forge) {
        auto& forger = day.Connect(name);
        day.Pass(1s);
        forger.Get<NetworkClient>().SendMessage(forge(forger));
        day.Pass(1s);
        EXPECT_FALSE(forger.Get<NetworkClient>().IsActive()) << name;
    };
    ask("Ben", [&](Visitor&) { return SpawnMessage{.backendID = ann.PlayerId()}; });
    // Infinity and NaN need testing apart: NaN makes every ordered comparison false, so a plain
    // "greater than the limit" test does not catch it.
    ask("Cat", [](Visitor& cat) { return SpawnMessage{{0, infinity, 0}, {}, cat.PlayerId()}; });
    ask("Dan", [](Visitor& dan) { return SpawnMessage{{}, {0, std::nanf(""), 0}, dan.PlayerId()}; });
    EXPECT_TRUE(ann.IsInWorld());
}

}  // namespace
}  // namespace qs
