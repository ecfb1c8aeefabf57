/*
 * Kills, cuts off and slows down the parts of the running game, then checks that play went on and
 * that the database holds what was earned. The Failures fixture starts the real backend and server
 * programs, while its clients live in this process and advance only while Await or Pass steps
 * them. Client.Earn makes a player claim awards, and the Stored functions read the results
 * straight from the backend's file. A test therefore notes the figures first, does the damage, and
 * compares afterwards. The last test uses an OpenDay in this process instead of the fixture.
 */
#include <csignal>

#include "backend/Database.h"
#include "campus/Scenes.h"
#include "e2e/LossyRelay.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "engine/net/NetworkClient.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/TitleData.h"
#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"
#include "support/game/QuestPlayer.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

using std::chrono::steady_clock;

// Everyone here earns for this one faculty, so its stored total can be compared with the sum of
// the players' XP.
constexpr Faction faculty = Faction::filmArts;

/// bench/failures asks for the long forms.
int FromEnvironment(const char* name, int shortForm) {
    const char* text = std::getenv(name);
    // Only an unset variable gives the short form.
    return text ? ParseInt(text).value() : shortForm;
}

/// The whole client without a window, in this process, on real sockets and in real time.
struct Client : TestPeer {
    explicit Client(const std::string& name) : TestPeer(name, {}, double(std::time(nullptr))) {}
    ~Client() { TakeErrors(); }  // Losing the server or the backend is rightly logged as one.

    // Dereferences the local player, so it may be called only once Join has seen the client in.
    Player& player() {
        return *Do([] { return Player::localPlayer.Get(); });
    }
    int Xp() { return player().userProfile->data->xp(); }

    /// Reports the next of the awards about the welcome point, as a visitor who finds one thing after another
    /// there. Afterwards it has nothing more to report.
    void Earn() {
        // The list is built anew at each call and only the index is kept, so the player must stay
        // where she is between calls. Moved elsewhere, she would get another list, and the index
        // would skip or repeat awards.
        Do([&] {
            UserProfile& profile = *player().userProfile;
            const std::vector<std::function<void()>> awards = AwardsAtHand(profile);
            if (earned < awards.size()) awards[earned++]();
        });
    }
    // Looks the other player up by network identity in this client's own world. Find gives null
    // until that player has appeared here, so a caller that cannot be sure has to check first.
    Vector3 WhereItSees(Client& other) {
        return Do([&] { return Network::Find(other.player().Identity().Id())->object().Position(); });
    }

    std::string playerId;

private:
    /// Those that the server pays to a claimer who stands where this one does, at the welcome point.
    static std::vector<std::function<void()>> AwardsAtHand(UserProfile& profile) {
        std::vector<std::function<void()>> awards;
        const AwardCatalogue& catalogue = Service<AwardCatalogue>();
        const Vector3 here = profile.object().Position();
        // Each place has its own reach, and one place near enough will do. An award without any
        // places is never at hand, since any_of is false for an empty list.
        const auto atHand = [here](const std::vector<AwardPlace>& places) {
            return std::ranges::any_of(places, [&](const AwardPlace& place) {
                return Distance(here, place.position) < place.reach;
            });
        };
        for (const ItemContainer& container : Service<ItemCatalogue>().items) {
            const std::string& id = container.item.ID;
            if (!catalogue.Gives(XPEventType::Item, id) || !atHand(catalogue.PlacesOf(XPEventType::Item, id)))
                continue;
            // The id is copied into the closure, but the profile is only referred to, so the
            // closures must be run while the player still exists.
            awards.emplace_back([&profile, id] { profile.ClientAddXP(XPEventType::Item, id, faculty); });
        }
        // A quest with prerequisites is passed over, as a newcomer has completed nothing. Its
        // rewards are looked at one by one, because each has places of its own.
        for (const auto& [id, quest] : catalogue.quests) {
            for (std::size_t index = 0; index < quest.xpRewards.size(); ++index) {
                if (!quest.prerequisites.empty() || !atHand(catalogue.PlacesOfReward(quest, index))) continue;
                awards.emplace_back([&profile, id, xp = quest.xpRewards[index]] {
                    profile.ClientAddXPValue(xp, faculty, id);
                });
            }
        }
        return awards;
    }

    // Counts over the client's whole life, so that no award is claimed twice.
    std::size_t earned = 0;
};

using SettingValues = std::map<std::string, std::string>;

class Failures : public testing::Test {
protected:
    Client& Join(const std::string& name, int port) {
        return Join(name, {{"server.port", std::to_string(port)}});
    }
    // Storage, settings and scenes have to be in place before the campus loads, since the loading
    // client works with them. The caller's values are set last and so win over the defaults above
    // them.
    Client& Join(const std::string& name, const SettingValues& values) {
        Client& client = clients.emplace_back(name);
        client.Do([&] {
            // The device is made the first time a name joins and kept by the fixture, so a later
            // client of the same name would find what the earlier one stored.
            client.Install<Storage>(devices_[name].storage);
            client.Install<SecureStore>(devices_[name].secrets);
            Settings& settings = Service<Settings>();
            settings.Set("client.intro_seconds", "0");
            settings.Set("backend.url", programs.Variable("QUARRYSTONE_BACKEND_URL"));
            for (const auto& [key, value] : values) settings.Set(key, value);
            RegisterScenes();
            Screen::Resize({1280, 720}, false);
            Service<Scene>().LoadNow(campusScene);
        });
        // A player object alone is not enough: it counts as in only when it has grown to its full
        // scale.
        const auto isIn = [] {
            return Player::localPlayer && Player::localPlayer->object().LocalScale() == Vector3::one;
        };
        // Await steps the clients that joined earlier as well, so they keep their connections
        // meanwhile. Throwing puts the client's log into the test's failure.
        if (!Await([&] { return client.Do(isIn); })) throw std::runtime_error(client.LogText());
        client.playerId = client.Do([] { return AccountManager::backendID.Get(); });
        client.Do([] {
            AccountManager::profileData->faction = faculty;
            Player::localUserProfile->UpdateProfileCustomisation();
        });
        return client;
    }

    // Clients have no thread of their own here, so every wait has to come through this function or
    // they stand still. Each poll steps them by the real time since the last one, held between
    // 0.001 and 0.2 s: after a stall of 0.5 s they advance by 0.2 s. The condition is asked after
    // the step.
    bool Await(const std::function<bool()>& condition, Duration limit = 90s) {
        auto last = steady_clock::now();
        const auto step = [&] {
            const Duration passed = steady_clock::now() - std::exchange(last, steady_clock::now());
            for (Client& client : clients) client.Step(std::clamp(float(passed.count()), 0.001F, 0.2F));
            return condition();
        };
        return Eventually(step, limit);
    }
    // The condition never holds, so this uses up the whole limit while the clients go on playing.
    void Pass(Duration duration) {
        Await([] { return false; }, duration);
    }

    // Opened afresh for each question, on the same file that the backend writes. What is read here
    // has reached the database and is not merely known to a client or the server.
    Database Stored() { return Database(programs.Folder() / "var/backend.sqlite"); }
    int StoredXp(const std::string& playerId) {
        // An account with nothing stored yet counts as 0 XP, so a wait can poll this before the
        // first store.
        const auto text = Stored().Value("SELECT value FROM player_data WHERE account = ?", {playerId});
        return text ? FromJson<ProfileData>(Json::Parse(*text)).xp() : 0;
    }
    /// Every stored profile, which must each still read.
    std::vector<ProfileData> StoredProfiles() {
        std::vector<ProfileData> profiles;
        for (const auto& row : Stored().Run("SELECT value FROM player_data WHERE key = 'UserProfile'"))
            profiles.push_back(FromJson<ProfileData>(Json::Parse(row.at(0))));
        return profiles;
    }
    int StoredTotal() {
        const auto text = Stored().Value("SELECT value FROM title_data WHERE key = 'TitleData'");
        return text ? FromJson<TitleData>(Json::Parse(*text)).factionXPLeaderboard->TotalOf(faculty) : 0;
    }

    // The order of these members matters. The programs come first because the lines below start
    // them and ask for their port, and being destroyed in reverse order, the clients go before the
    // programs they talk to.
    RealPrograms programs;
    // Pointers, since a test that kills a program puts the restarted one in its place.
    RunningProgram* backend = &programs.StartBackend();
    RunningProgram* server = &programs.StartServer();
    const int serverPort = std::stoi(programs.Variable("QUARRYSTONE_SERVER_PORT"));
    // A list, so that the references Join returns stay valid when more clients are added.
    std::list<Client> clients;

private:
    struct Device {
        std::shared_ptr<QuietStorage> storage = std::make_shared<QuietStorage>();
        std::shared_ptr<QuietSecureStore> secrets = std::make_shared<QuietSecureStore>();
    };
    std::map<std::string, Device> devices_;
};

TEST_F(Failures, AKillLosesNothingOlderThanThreeSeconds) {
    std::random_device dice;
    for (int round = 0; round < FromEnvironment("FAILURE_KILLS", 3); ++round) {
        SCOPED_TRACE(round);
        enum Victim { theBackend, theServer, theClients };
        // The victims take turns: rounds 0, 1 and 2 kill the backend, the server and the clients.
        // Killing a client while it starts needs a clients' round with an odd number, the first of
        // which is round 5, so it takes at least six rounds to come up.
        const auto victim = Victim(round % 3);

        // The client program, started afresh on the same device, is killed once it is in or, every other
        // time, at a random point of its first moments: logging in, storing its profile, connecting.
        const bool killWhileStarting = victim == theClients && round % 2 == 1;
        // Stays null in rounds without a client program, and for now in those that start it late;
        // the checks below go by that.
        RunningProgram* program =
            victim == theClients && !killWhileStarting ? &programs.StartClient("Cat") : nullptr;
        if (program) ASSERT_TRUE(program->Says("TargetCheckEventsState"));

        // An account of its own each round, since each award is paid once.
        Client& ann = Join(Format("Ann{}", round), serverPort);
        // A copy, because the client is destroyed before its stored XP is looked up.
        const std::string playerId = ann.playerId;
        const int xpBefore = ann.Xp();
        const int totalBefore = StoredTotal();
        const std::vector<ProfileData> profilesBefore = StoredProfiles();
        const auto earnFor = [&](Duration duration) {
            // Now and then, or the campus would have nothing left to pay for in the next rounds.
            const auto earn = [&, next = steady_clock::now()]() mutable {
                // Returning false each time lets the wait run its full length. The first award
                // comes at once and the next ones every 500 ms, so a call for 900 ms claims two,
                // at 0 and at 500.
                if (steady_clock::now() < next) return false;
                next += 500ms;
                ann.Earn();
                return false;
            };
            Await(earn, duration);
        };
        // A random start of up to a second shifts the kill against whatever rhythm the programs
        // store in.
        earnFor(1ms * (dice() % 1000));
        ASSERT_TRUE(ann.Await([&] { return ann.Xp() > xpBefore; }));
        // The mark: whatever was earned by now will be at least three seconds old at the kill and
        // must survive it.
        const int oldXp = ann.Xp();
        const Duration startingFor = 1ms * (dice() % 1500);
        // Both ways add up to three seconds between mark and kill. With startingFor at 1.2 s, Ann
        // earns alone for 1.8 s and then for 1.2 s beside the starting program.
        earnFor(killWhileStarting ? 3s - startingFor : 3s);
        if (killWhileStarting) {
            program = &programs.StartClient("Cat");
            earnFor(startingFor);
        }

        // Neither client has a chance to store anything: the one in this process goes without another
        // frame, and the program is killed.
        if (victim == theBackend) backend->End(SIGKILL);
        if (victim == theServer) server->End(SIGKILL);
        if (program) EXPECT_EQ(program->End(SIGKILL), -1) << program->LogText();
        clients.clear();

        EXPECT_EQ(Stored().Value("PRAGMA integrity_check"), "ok");
        // At least, not exactly: awards from the last three seconds may or may not have been
        // stored.
        EXPECT_GE(StoredXp(playerId), oldXp);
        // Only what Ann gained in this round is added to the earlier total. With 40 stored before
        // and her XP gone from 0 to 30 at the mark, at least 70 must be there.
        EXPECT_GE(StoredTotal(), totalBefore + oldXp - xpBefore);
        std::vector<ProfileData> profiles;
        // A profile cut short in the writing would throw while being parsed.
        ASSERT_NO_THROW(profiles = StoredProfiles());
        EXPECT_GE(profiles.size(), profilesBefore.size());
        // Brought back only after the checks, so these see the file as the kill left it, and the
        // next round has both programs again.
        if (victim == theBackend) backend = &programs.StartBackend();
        if (victim == theServer) server = &programs.StartServer();
    }
}

TEST_F(Failures, PlayGoesOnWithoutTheBackendAndIsStoredAfterwards) {
    Client& ann = Join("Ann", serverPort);
    const int before = ann.Xp();
    backend->End(SIGKILL);
    Pass(1s);
    ann.Earn();
    // With the backend gone, the XP can rise only if the server grants awards without waiting for
    // it.
    ASSERT_TRUE(Await([&] { return ann.Xp() > before; }));
    const int expected = ann.Xp();
    Pass(1s * FromEnvironment("FAILURE_OUTAGE_SECONDS", 3));
    programs.StartBackend();
    // Ann is the only one who earns here, so the total has to equal her gain exactly; an award
    // stored twice would fail as surely as a lost one.
    EXPECT_TRUE(
        Await([&] { return StoredXp(ann.playerId) == expected && StoredTotal() == expected - before; }));
}

TEST_F(Failures, TwoServersOfTheListAddUpAndStoreTheirTotalsWhenTerminated) {
    const int secondPort = FreePort();
    auto& second = programs.StartServer({}, {{"QUARRYSTONE_SERVER_PORT", std::to_string(secondPort)}});
    const auto entry = [](int port) {
        // Doubled braces come out as single ones, so only the lone pair is filled with the port.
        return Format(R"({{"address": "127.0.0.1:{}", "transportIndex": 0}})", port);
    };
    // The order in the list gives the index: 0 is the fixture's server and 1 the second.
    Stored().Run("INSERT OR REPLACE INTO title_data VALUES ('ConnectionData', ?)",
                 {Format(R"({{"serverAddresses": [{}, {}]}})", entry(serverPort), entry(secondPort))});

    // Neither is told a port: each takes its entry of the list that the backend gives.
    Client& ann = Join("Ann", {{"client.server_index", "0"}, {"server.port", "1"}});
    Client& ben = Join("Ben", {{"client.server_index", "1"}, {"server.port", "1"}});
    // Each server must count one player. Had both clients gone to the same one, the other would
    // never say this.
    EXPECT_TRUE(server->Says("Client connected. (1) players connected."));
    EXPECT_TRUE(second.Says("Client connected. (1) players connected."));
    ann.Earn();
    ben.Earn();
    ASSERT_TRUE(Await([&] { return ann.Xp() > 0 && ben.Xp() > 0; }));
    // Both servers have to have ended before the total is read, since they store it on their way
    // out. A server that crashed instead would not return 0.
    EXPECT_EQ(server->End(SIGTERM), 0);
    EXPECT_EQ(second.End(SIGTERM), 0);
    // If one server wrote over the other's figure, only one share would remain: with 20 and 30
    // earned, 50 must be stored.
    EXPECT_EQ(StoredTotal(), ann.Xp() + ben.Xp());
}

TEST_F(Failures, JoiningChatAwardsAndPositionsSurviveLossAndDelay) {
    // A line for each client, both leading to the same server.
    const LossyRelay annsLine(serverPort);
    const LossyRelay bensLine(serverPort);
    Client& ann = Join("Ann", annsLine.port);
    Client& ben = Join("Ben", bensLine.port);
    const Vector3 start = ann.WhereItSees(ann);
    ann.Do([&] {
        ann.player().SendChatMessage("Still there?");
        ann.player().TransportPlayer(start + Vector3{2, 0.05F, 0});
    });
    ben.Earn();
    EXPECT_TRUE(Await([&] { return VisibleText(ben).find("Still there?") != std::string::npos; }));
    EXPECT_TRUE(Await([&] { return ben.Xp() > 0; }));
    // Asks first whether the owner has appeared at the other client, because WhereItSees
    // dereferences what it finds.
    const auto agree = [](Client& owner, Client& other) {
        return other.Do([&] { return Network::Find(owner.player().Identity().Id()) != nullptr; }) &&
               Distance(owner.WhereItSees(owner), other.WhereItSees(owner)) < 0.05F;
    };
    EXPECT_TRUE(Await([&] { return agree(ann, ben) && agree(ben, ann); }));
    // Agreement alone would also hold if Ann had never moved, so Ben must see her well away from
    // her start; the jump was about 2.
    EXPECT_GT(Distance(ben.WhereItSees(ann), start), 1);
}

// The game's own server in this process, on real sockets and in real time.
TEST(LossyLine, AWholeQuestIsPlayedWhileAnotherJoinsAndChats) {
    OpenDay day({.realNetwork = true});
    const LossyRelay annsLine(day.ServerPort());
    const LossyRelay bensLine(day.ServerPort());
    const auto through = [](const LossyRelay& line) {
        return VisitOptions{.settings = {{"server.port", std::to_string(line.port)}}};
    };
    Visitor& ann = day.Join("Ann", through(annsLine));
    Visitor& ben = day.Join("Ben", through(bensLine));
    // Shows that the traffic really goes through the slow line; otherwise the test could pass on a
    // quick one and prove nothing.
    EXPECT_GT(ann.Get<NetworkClient>().RoundTripTime(), 0.35);
    ben.Do([&] { ben.player().SendChatMessage("Has anyone met Wren?"); });
    EXPECT_TRUE(
        day.Await([&] { return ann.VisibleText().find("Has anyone met Wren?") != std::string::npos; }));

    QuestPlayer player(day, ann);
    ASSERT_TRUE(player.Finish("starter"));
    EXPECT_GT(ann.Profile().XP, 0);
    const std::string id = ann.PlayerId();
    // The profile is stored some time after the XP is shown, so this waits for the two to match.
    EXPECT_TRUE(day.Await([&] { return day.StoredProfile(id)->XP == ann.Profile().XP; }));

    // The other client may not have the owner yet, in which case the answer is no and the wait
    // goes on.
    const auto agree = [&](Visitor& owner, Visitor& other) {
        const Player* seen = owner.SeenBy(other);
        return seen && Distance(seen->object().Position(), owner.Position()) < 0.05F;
    };
    EXPECT_TRUE(day.Await([&] { return agree(ann, ben) && agree(ben, ann); }));
}

}  // namespace
}  // namespace qs
