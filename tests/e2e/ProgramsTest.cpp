/*
 * Runs the real backend, server and clients as programs of their own, looks for phrases in what
 * they say, and checks the status with which they end. Each test starts its own set, the backend
 * first, then the server, then clients. The order of the endings matters as well, since a program
 * can only report the loss of another while it still runs.
 */
#include <csignal>
#include <thread>

#include "engine/core/Paths.h"
#include "engine/device/Process.h"
#include "support/game/RealPrograms.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

class EachSwitch : public testing::TestWithParam<const char*> {};
// The switch goes to the server and to both clients, so each value gets a whole visit of its own.
INSTANTIATE_TEST_SUITE_P(Programs, EachSwitch, testing::Values("-none", "-tcp", "-localhost"));

TEST_P(EachSwitch, TwoClientsGetInAndEverythingStopsCleanly) {
    RealPrograms programs;
    auto& backend = programs.StartBackend();
    auto& server = programs.StartServer({GetParam()});
    auto& ann = programs.StartClient("ann", {GetParam()});
    auto& ben = programs.StartClient("ben", {GetParam()});
    ASSERT_TRUE(server.Says("Client connected. (2) players connected."));
    for (RunningProgram* client : {&ann, &ben}) {
        ASSERT_TRUE(client->Says("TargetCheckEventsState"));
        ASSERT_TRUE(client->Says("The user profile was updated in the backend"));
    }

    // Ann goes while the server runs, so its count falls from 2 to 1. The server goes before Ben,
    // who must notice that, and the backend last.
    EXPECT_EQ(ann.End(SIGTERM), 0) << ann.LogText();
    EXPECT_TRUE(server.Says("Client disconnected. (1) players connected."));
    EXPECT_EQ(server.End(SIGTERM), 0) << server.LogText();
    EXPECT_TRUE(ben.Says("Client disconnected"));
    EXPECT_EQ(ben.End(SIGINT), 0) << ben.LogText();
    EXPECT_EQ(backend.End(SIGTERM), 0) << backend.LogText();
    // Read after all four have ended, so that an error during a shutdown counts too.
    for (RunningProgram* program : {&backend, &server, &ann, &ben})
        EXPECT_THAT(program->LogText(), Not(HasSubstr(" error ")));
}

TEST(Programs, AHangUpStopsEachAsCleanlyAsATerm) {
    RealPrograms programs;
    auto& backend = programs.StartBackend();
    auto& server = programs.StartServer();
    auto& kiosk = programs.StartClient("kiosk", {"-kiosk"});
    ASSERT_TRUE(kiosk.Says("TargetCheckEventsState"));
    ASSERT_TRUE(kiosk.Says("The user profile was updated in the backend"));

    EXPECT_EQ(kiosk.End(SIGHUP), 0) << kiosk.LogText();
    EXPECT_TRUE(server.Says("Client disconnected. (0) players connected."));
    EXPECT_EQ(server.End(SIGHUP), 0) << server.LogText();
    EXPECT_EQ(backend.End(SIGHUP), 0) << backend.LogText();
}

TEST(Programs, AKilledClientThatStartsAgainReplacesItsSilentSessionAtOnce) {
    RealPrograms programs;
    programs.StartBackend();
    auto& server = programs.StartServer();
    auto& killed = programs.StartClient("ann");
    ASSERT_TRUE(killed.Says("TargetCheckEventsState"));
    // This signal cannot be caught, so the client has no chance to say goodbye and the server
    // still holds its session.
    killed.End(SIGKILL);
    std::this_thread::sleep_for(4s);  // Long enough to tell it from a session that is alive.

    // Its link would last until it timed out, with its avatar and whatever that held.
    auto& again = programs.StartClient("ann");
    ASSERT_TRUE(again.Says("TargetCheckEventsState"));
    EXPECT_TRUE(server.Says("its account has joined again, on another link", 1, 5s));
    // A count of 0 shows that the old session is counted out before the new one is counted in.
    EXPECT_TRUE(server.Says("Client disconnected. (0) players connected.", 1, 5s));
}

TEST(Programs, SayInOneLineWhyTheyCannotStart) {
    RealPrograms programs;
    programs.StartBackend();
    programs.StartServer();
    // Asks for no signal: the status 1 must come from the program giving up by itself.
    const auto expectRefusal = [](RunningProgram& program, const char* reason) {
        EXPECT_TRUE(program.Says(reason));
        EXPECT_EQ(program.End(0), 1) << program.LogText();
    };
    // The pair started above holds both ports.
    expectRefusal(programs.Start({"quarrystone-backend"}), "Is the port in use?");
    expectRefusal(programs.Start({"quarrystone-server"}), "Is the port in use?");
    expectRefusal(programs.Start({"quarrystone-server"}, {{"QUARRYSTONE_SERVER_PORT", "lots"}}),
                  "server.port must be a whole number");
    expectRefusal(programs.StartClient("ann", {}, {{"QUARRYSTONE_FONTS_FOLDER", "/nowhere"}}), "font");
}

TEST(Programs, TheServerLinksNoWindowFontSoundOrVideoLibrary) {
    // ldd also lists what the libraries themselves need, so one that comes in indirectly is found
    // as well.
    const std::string libraries = OutputOf({"ldd", Paths::Install() / "bin/quarrystone-server"});
    // Shows that ldd gave a real list. On empty output every check below would pass.
    ASSERT_THAT(libraries, HasSubstr("libenet"));
    for (const char* name : {"SDL", "libGL", "epoxy", "freetype", "harfbuzz", "openal", "libav"})
        EXPECT_THAT(libraries, Not(HasSubstr(name)));
}

}  // namespace
}  // namespace qs
