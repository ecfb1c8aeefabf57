/*
 * Plays a server and several clients inside one process and checks what they see of each other,
 * how calls and synced state travel, and whom the server cuts off. Session owns the peers: Host
 * starts the server and must come first, Dial opens a link, and Join waits for the connection and
 * gives the client a Speaker. Frame delivers the pending account verdicts and then steps each peer
 * once, which is how messages move. Tests run over a network in memory, over UDP or over TCP, and
 * raw socket clients send what the game's own client would not.
 */
#include <cstring>
#include <list>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkTransform.h"
#include "engine/net/transports/MemoryNetwork.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Its three kinds of call go from owner to server, from server to all clients, and from server to
// the owner alone. What arrives on a client is collected in heard.
struct Speaker : NetworkComponent {
    Synced<MaybeText> motto{*this};
    SyncedList<int> scores{*this};
    std::vector<std::string> heard;

    // The limit allows 24,576 bytes in a call and 10 calls a second, with a burst of 100.
    QS_COMMAND(CmdSay, CallLimit(24 << 10, 10, 100), const std::string& text);
    QS_RPC(RpcSay, const std::string& text);
    QS_TARGET(TargetWhisper, Speaker* from);

    void OnStartServer() override { RpcSay("born"); }
};

void Speaker::HandleCmdSay(const std::string& text) {
    motto = text;
    // The name comes from the account that the server has on record for the link, not from
    // anything in the message.
    RpcSay(OwnerConnection()->Account().id + ": " + text);
}
void Speaker::HandleRpcSay(const std::string& text) { heard.push_back(text); }
// from is the receiving client's own copy of that Speaker, so the motto is the one synced to this
// client.
void Speaker::HandleTargetWhisper(Speaker* from) { heard.push_back("whisper " + from->motto.Get()); }

enum class Line { Memory, Udp, Tcp };

/// A server whose clients each get a Speaker. A credential is its account's name, checked a moment later.
class Session : public testing::Test, public Object {
protected:
    struct Visitor {
        TestPeer& peer;
        // The same Speaker twice: the copy in this client's world and the one in the server's.
        Ref<Speaker> own;
        Ref<Speaker> onServer;

        // Looks up the other visitor's Speaker in this visitor's world by its network id, and
        // gives null while it has not arrived or once it is gone. The other's Speaker must still
        // exist on the server, since the id is read from there.
        Speaker* CopyOf(const Visitor& other) const {
            NetworkIdentity* copy = peer.Do([&] { return Network::Find(other.onServer->Identity().Id()); });
            return copy ? &copy->object().Get<Speaker>() : nullptr;
        }
        bool IsConnected() const { return peer.Get<NetworkClient>().IsConnected(); }
    };

    TestPeer& AddPeer(const std::string& name) {
        TestPeer& peer = peers.emplace_back(name);
        const Peer::Scope scope(peer);
        // All peers share one memory network, and it has to be in place before the peer opens a
        // transport.
        if (line == Line::Memory) peer.Install<TransportFactory>(memory);
        Network::RegisterTemplate("Speaker", [](SceneObject& root) {
            root.Add<NetworkIdentity>();
            root.Add<NetworkTransform>();
            root.Add<Speaker>();
        });
        // An object that stands in each peer's scene from the start, as opposed to one that is
        // spawned.
        CreateObject("Coffee").Add<NetworkIdentity>();
        return peer;
    }

    void Host(Line chosen = Line::Memory) {
        line = chosen;
        server = &AddPeer("server");
        server->Get<NetworkServer>().authenticator = {
            *this, [this](const std::string& name, auto verdict) {
                // A missing account is a refusal. The verdict is put off to the next Frame, so
                // that connecting has to cope with an answer that does not come at once.
                const auto account = name == "forger" ? std::nullopt : std::optional(ProvedAccount{name});
                verdicts.emplace_back([=] { verdict(account); });
            }};
        // Port 0 lets the system pick a free one; Dial asks the server which it became.
        server->Do([&] { Service<NetworkServer>().Start(Kind(), "127.0.0.1", 0); });
    }

    TestPeer& Dial(const std::string& name) {
        TestPeer& peer = AddPeer(name);
        const Peer::Scope scope(peer);
        auto& client = Service<NetworkClient>();
        // Copies the name, as the question comes in a later frame, when the parameter no longer
        // exists.
        client.credentials = {*this, [name](auto answer) { answer(name); }};
        client.Connect(Kind(), "localhost", server->Get<NetworkServer>().Port());
        return peer;
    }

    Visitor Join(const std::string& name) {
        Visitor visitor{Dial(name)};
        // Without a connection the rest would read an empty list; the test framework reports the throw.
        if (!Await([&] { return visitor.IsConnected(); }))
            throw std::runtime_error(name + " could not connect");
        server->Do([&] {
            visitor.onServer = Network::Create("Speaker").Get<Speaker>();
            // The last connection is this visitor's because clients are joined one after another.
            // A test that lets two links become ready together cannot rely on it.
            Service<NetworkServer>().AddPlayer(*Service<NetworkServer>().Connections().back(),
                                               visitor.onServer->object());
        });
        // Waits until the Speaker has been spawned on the client as well, and stores that copy in
        // own.
        EXPECT_TRUE(Await([&] { return (visitor.own = visitor.CopyOf(visitor)) != nullptr; }));
        return visitor;
    }

    void Frame() {
        // The list is taken out before it is run, so a verdict that is asked for during this frame
        // waits for the next one.
        for (const Action& verdict : std::exchange(verdicts, {})) server->Do(verdict);
        for (TestPeer& peer : peers) peer.Frame();
    }

    void Pass(Duration duration) {
        // One Frame for each 20 ms: 0.2 s makes 10 frames.
        for (int i = 0; i < duration / 20ms; ++i) Frame();
    }

    bool Await(const std::function<bool()>& condition) {
        // Gives up after 500 frames and then looks once more, so that the last frame counts too.
        for (int i = 0; i < 500 && !condition(); ++i) {
            // Sockets need real time to carry packets, while the memory network moves with the
            // frames.
            if (line != Line::Memory) std::this_thread::sleep_for(10ms);
            Frame();
        }
        return condition();
    }

    // Memory asks for the UDP kind as well; the installed factory decides what that turns into.
    TransportKind Kind() const { return line == Line::Tcp ? TransportKind::Tcp : TransportKind::ReliableUdp; }

    Line line = Line::Memory;
    std::shared_ptr<MemoryNetwork> memory = std::make_shared<MemoryNetwork>();
    // A list, because visitors and server keep references to peers while more are added, and one
    // test moves a peer to another list.
    std::list<TestPeer> peers;
    TestPeer* server = nullptr;
    std::vector<Action> verdicts;
};

class EveryLine : public Session, public testing::WithParamInterface<Line> {};
INSTANTIATE_TEST_SUITE_P(Transports, EveryLine, testing::Values(Line::Memory, Line::Udp, Line::Tcp));

TEST_P(EveryLine, ALateJoinerGetsTheFullStateAndSeesOthersLeave) {
    Host(GetParam());
    const Visitor ann = Join("ann");
    // Long, but still below the 24,576 bytes that the command allows.
    const std::string speech(20'000, 'x');
    ann.peer.Do([&] { ann.own->CmdSay(speech); });
    // The owner moves its own copy, and the position travels through the server to the others.
    ann.own->object().SetPosition({3, 0, -7});
    server->Do([&] {
        ann.onServer->scores.Add(4);
        FindObject("Coffee")->DestroyNow();
    });
    // Two messages are due: the "born" from the start on the server and the speech.
    ASSERT_TRUE(
        Await([&] { return ann.own->heard.size() == 2 && ann.onServer->object().Position().x == 3; }));
    EXPECT_THAT(ann.own->heard, ElementsAre("born", "ann: " + speech));

    const Visitor ben = Join("ben");
    const Ref<Speaker> copy = ben.CopyOf(ann);
    // Ben joined after all of this happened, so the motto, the place and the removed Coffee must
    // come with the state he gets on joining.
    EXPECT_EQ(copy->motto.Get(), speech);
    EXPECT_EQ(copy->object().Position(), (Vector3{3, 0, -7}));
    EXPECT_FALSE(copy->HasAuthority());
    EXPECT_TRUE(ben.own->IsLocalPlayer());
    // The client's scene object is still found, but switched off, as it was destroyed on the
    // server before Ben came.
    EXPECT_FALSE(ben.peer.Do([] { return FindObject("Coffee")->IsActive(); }));

    server->Do([&] { ann.onServer->scores.Add(9); });
    ASSERT_TRUE(Await([&] { return copy->scores.Get().size() == 2; }));
    // The 4 came with the full state and the 9 as a change. A third entry would mean that
    // something was applied twice.
    EXPECT_THAT(copy->scores.Get(), ElementsAre(4, 9));

    ann.peer.Do([] { Service<NetworkClient>().Disconnect(); });
    // Gone at once on the client that leaves; the server and Ben learn of it some frames later.
    EXPECT_FALSE(ann.own);
    EXPECT_TRUE(Await([&] { return !copy && !ann.onServer; }));
}

TEST_P(EveryLine, ATruncatedPacketClosesOnlyItsSender) {
    Host(GetParam());
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    const std::string call =
        ToWire(ben.own->Identity().Id(), ben.own->Index(), WireId("CmdSay"), std::string("hello"));
    // The last two bytes are missing, so the text still claims the 5 bytes of "hello" while 3 are
    // left.
    ben.peer.Get<NetworkClient>().SendFramed(Framed(Op::Call, call.substr(0, call.size() - 2)));
    ASSERT_TRUE(Await([&] { return !ben.IsConnected(); }));
    EXPECT_THAT(server->LogText(), HasSubstr("5 bytes are wanted and 3 are left"));

    ann.peer.Do([&] { ann.own->CmdSay("still here"); });
    EXPECT_TRUE(Await([&] { return ann.own->heard.back() == "ann: still here"; }));
}

TEST_P(EveryLine, ATakenPortIsRefusedAndAStoppedServerIsNoticed) {
    Host(GetParam());
    const Visitor ann = Join("ann");
    const int port = server->Get<NetworkServer>().Port();
    // The rival asks for the very port the server holds and must get an exception instead of a
    // share in it.
    AddPeer("rival").Do(
        [&] { EXPECT_THROW(Service<NetworkServer>().Start(Kind(), "127.0.0.1", port), StartupError); });
    server->Do([] { Service<NetworkServer>().Stop(); });
    EXPECT_TRUE(Await([&] { return !ann.IsConnected() && !ann.own; }));
}

TEST_F(Session, OnlyTheOwnerCommandsAndOnlyTheOwnerHearsATarget) {
    Host();
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    // Sends a call as raw bytes over Ben's link, past the checks that his own client would make.
    const auto forge = [&](const Visitor& target, const char* name) {
        const std::string call =
            ToWire(target.own->Identity().Id(), target.own->Index(), WireId(name), std::string("x"));
        ben.peer.Get<NetworkClient>().SendFramed(Framed(Op::Call, call));
    };
    forge(ann, "CmdSay");
    forge(ben, "RpcSay");
    server->Do([&] { ann.onServer->TargetWhisper(ben.onServer); });
    Pass(0.2s);
    // Nothing was synced, so the command aimed at Ann's Speaker did not run.
    EXPECT_TRUE(ann.onServer->motto->IsAbsent());
    EXPECT_THAT(server->LogText(), HasSubstr("which it does not own"));
    // The call of a client RPC is the only error. The command for another's Speaker appears in the
    // log but not here.
    EXPECT_EQ(server->TakeErrors(), "RPC RpcSay called on server.\n");
    // Ben has never set a motto, which leaves nothing after "whisper ". His own copy of Ann's
    // Speaker stays silent, and "born" is not repeated for him, as he came later.
    EXPECT_THAT(ann.own->heard, ElementsAre("born", "whisper "));
    EXPECT_THAT(ben.CopyOf(ann)->heard, ElementsAre());
}

TEST_F(Session, ACommandBeyondItsLimitIsDroppedAndItsSenderStays) {
    Host();
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    const auto heardByBen = [&] { return ben.CopyOf(ann)->heard.size(); };
    const std::size_t before = heardByBen();
    ann.peer.Do([&] {
        // Above the 24,576 bytes of the limit, so this one is dropped for its size, whatever the
        // count.
        ann.own->CmdSay(std::string(30'000, 'x'));
        for (int i = 0; i < 150; ++i) ann.own->CmdSay("spam");
    });
    Pass(0.5s);
    // The burst of 100, and what the rate of 10 a second earned back meanwhile.
    EXPECT_GE(heardByBen() - before, 100U);
    EXPECT_LE(heardByBen() - before, 106U);
    EXPECT_THAT(ben.CopyOf(ann)->heard, testing::Not(testing::Contains(HasSubstr("xxx"))));
    const std::string& log = server->LogText();
    EXPECT_THAT(log, HasSubstr("CmdSay from connection 1 was dropped: its 3000"));
    // First and last match are the same, so the complaint is written once although more than forty
    // calls were dropped.
    EXPECT_EQ(log.find("it came faster than play sends it"), log.rfind("it came faster than play sends it"));

    // At 10 a second this earns about 20 calls back, so the next command passes.
    Pass(2s);
    ann.peer.Do([&] { ann.own->CmdSay("after a pause"); });
    EXPECT_TRUE(Await([&] { return ben.CopyOf(ann)->heard.back() == "ann: after a pause"; }));
    EXPECT_TRUE(ann.IsConnected());
}

TEST_F(Session, ALinkProvesOneAccountAndAnAccountKeepsOneLink) {
    Host();
    TestPeer& forger = Dial("forger");
    Pass(2s);
    EXPECT_FALSE(forger.Get<NetworkClient>().IsActive());

    // A second proof on a live link would have what follows it run as another account.
    const Visitor ann = Join("ann");
    ann.peer.Do([&] {
        Service<NetworkClient>().credentials = {*this, [](auto answer) { answer("staff"); }};
        // The three calls travel in this order. The link has to be closed at the second proof,
        // before "after" could be run for "staff".
        ann.own->CmdSay("before");
        Service<NetworkClient>().Reauthenticate();
        ann.own->CmdSay("after");
    });
    Pass(1s);
    EXPECT_THAT(server->LogText(), HasSubstr("it tried to prove an account a second time"));
    EXPECT_FALSE(ann.IsConnected());
    const auto connections = server->Get<NetworkServer>().Connections();
    EXPECT_TRUE(
        std::ranges::none_of(connections, [](Connection* each) { return each->Account().id == "staff"; }));

    // The newest link of an account takes over from the one before.
    const Visitor first = Join("ben");
    // The same name and therefore the same account, but another peer and another link.
    const Visitor second = Join("ben");
    Pass(1s);
    EXPECT_FALSE(first.IsConnected());
    EXPECT_TRUE(second.IsConnected());
    EXPECT_THAT(server->LogText(), HasSubstr("its account has joined again, on another link"));
}

TEST_F(Session, FloodersAndTheSpeechlessAreCutOff) {
    Host();
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    // Replaces the credentials that Dial has set before the peer takes its first step. This client
    // is asked and does not answer.
    Dial("mute").Get<NetworkClient>().credentials = {*this, [] {}};
    // All within one frame, far more than the server accepts from a link.
    for (int i = 0; i < 5000; ++i) ben.peer.Get<NetworkClient>().Ready();
    // Long enough for the time to prove an account to run out.
    Pass(60s);
    EXPECT_THAT(server->LogText(),
                AllOf(HasSubstr("sends too much"), HasSubstr("did not prove its account in time")));
    EXPECT_EQ(server->Get<NetworkServer>().Connections().size(), 1U);
    EXPECT_TRUE(ann.IsConnected());
}

/// Speaks ENet but not this game, and sends packets of any size, which the game's own client refuses to.
class RawUdpClient {
public:
    // Only starts the connection. It completes while Service is called, and IsConnected stays
    // false until then.
    explicit RawUdpClient(int port) {
        ENetAddress address{.port = enet_uint16(port)};
        enet_address_set_host(&address, "127.0.0.1");
        peer_ = enet_host_connect(host_, &address, 2, 0);
    }
    RawUdpClient(const RawUdpClient&) = delete;
    // Frees the peer along with the host, which is why copying is ruled out: two copies would free
    // the same host.
    ~RawUdpClient() { enet_host_destroy(host_); }

    bool IsConnected() const { return peer_->state == ENET_PEER_STATE_CONNECTED; }
    void Send(std::string_view bytes) {
        // ENet copies the bytes and queues them; they leave when Service is called.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    void Service() {
        for (ENetEvent event; enet_host_service(host_, &event, 0) > 0;) {
            // A received packet belongs to whoever took the event and has to be freed here.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }

private:
    // Declared before the peer and created before the constructor's body, which needs it. It has
    // room for one connection with two channels.
    ENetHost* host_ = enet_host_create(nullptr, 1, 2, 0, 0);
    ENetPeer* peer_;
};

// Leaves out the memory network, because these tests need a real port that foreign sockets can
// reach.
class EverySocket : public Session, public testing::WithParamInterface<Line> {};
INSTANTIATE_TEST_SUITE_P(Transports, EverySocket, testing::Values(Line::Udp, Line::Tcp));

TEST_P(EverySocket, TheDeafAndTheOversizedAreCutOff) {
    Host(GetParam());
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    const auto logHas = [&](const char* text) { return server->LogText().find(text) != std::string::npos; };
    const std::string oversized(largestPacket + 1, 'x');
    if (line == Line::Tcp) {
        ben.peer.Get<NetworkClient>().SendFramed(oversized);
        EXPECT_TRUE(Await([&] { return logHas("it announced a packet of"); }));
    } else {
        RawUdpClient stranger(server->Get<NetworkServer>().Port());
        ASSERT_TRUE(Await([&] {
            // Await steps only the fixture's peers, so the stranger has to be serviced from inside
            // the condition.
            stranger.Service();
            return stranger.IsConnected();
        }));
        stranger.Send(oversized);
        EXPECT_TRUE(Await([&] {
            stranger.Service();
            return logHas("it announced a packet of");
        }));
    }

    const Ref<Connection> deaf = Join("deaf").onServer->OwnerConnection();
    std::list<TestPeer> neverStepped;
    // Join added this peer last. Moved to another list it lives on with its link open, but Frame
    // no longer steps it, so it reads nothing. Moving a list's node keeps references to the peer
    // valid.
    neverStepped.splice(neverStepped.end(), peers, std::prev(peers.end()));
    EXPECT_TRUE(Await([&] {
        // The reference turns null when the server drops the link, which may happen before the log
        // is looked at.
        if (deaf) deaf->SendFramed(Framed(Op::Typed, std::string(500'000, 'x')));
        return logHas("it does not read what it is sent");
    }));
    // Ben sent the oversized packet over TCP; over UDP the stranger did.
    EXPECT_EQ(server->Get<NetworkServer>().Connections().size(), line == Line::Tcp ? 1U : 2U);
    EXPECT_TRUE(ann.IsConnected());
    ann.peer.Do([&] { ann.own->CmdSay("still here"); });
    EXPECT_TRUE(Await([&] { return ann.own->heard.back() == "ann: still here"; }));
}

// ENet looks at every command that waits for a peer each time it sends. A backlog that nobody reads must not
// make the server pay for it at every send: that was one deaf client's cost to everyone's frame.
TEST(UdpTransport, ABacklogThatNobodyReadsAddsLittleToEachSend) {
    TestPeer peer("server");
    const Peer::Scope scope(peer);
    const auto server = TransportFactory().Make(TransportKind::ReliableUdp);
    const int port = server->Listen("127.0.0.1", 0);
    std::list<RawUdpClient> deaf;
    std::vector<LinkId> links;
    for (int i = 0; i < 20; ++i) deaf.emplace_back(port);
    // Both sides must be pumped in turn until each link is open. After this loop the clients are
    // not serviced again, which makes them deaf.
    for (int i = 0; i < 500 && links.size() < deaf.size(); ++i) {
        for (RawUdpClient& client : deaf) client.Service();
        for (const TransportEvent& event : server->Poll()) {
            if (event.kind == TransportEvent::Kind::Opened) links.push_back(event.link);
        }
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(links.size(), deaf.size());

    // The quickest of many, since others may share the machine.
    const auto costOfASend = [&] {
        Duration quickest = 1s;
        for (int i = 0; i < 100; ++i) {
            const auto start = std::chrono::steady_clock::now();
            // Poll and Flush together are what the transport does in a frame with nothing new to
            // send.
            server->Poll();
            server->Flush();
            quickest = std::min<Duration>(quickest, std::chrono::steady_clock::now() - start);
        }
        return quickest;
    };
    const Duration idle = costOfASend();
    const std::string packet(32 << 10, 'x');  // As full as the server's packets get.
    for (const LinkId link : links) {
        // 128 packets of 32 KiB are 4 MiB for each link, 80 MiB over the twenty.
        for (int i = 0; i < 128; ++i) server->Send(link, Channel::Reliable, packet);
    }
    server->Flush();
    const Duration backlogged = costOfASend();
    // Measured against the same machine's idle cost, so that its speed does not matter.
    EXPECT_LT(backlogged, 10 * idle) << "idle " << idle.count() * 1e6 << " us";
    // All of it still counts, so that the server cuts off a client that does not read.
    for (const LinkId link : links) EXPECT_EQ(server->Backlog(link), 128 * packet.size());
}

/// Opens a TCP link to the server, and sends what it is given, no more.
class RawTcpClient {
public:
    explicit RawTcpClient(int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The system completes this for a listening port, so it can succeed before the server has
        // taken its next step.
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawTcpClient(const RawTcpClient&) = delete;
    ~RawTcpClient() { close(socket_); }

    bool IsConnected() const { return connected_; }
    // Without the flag, writing to a link that the server has closed would raise a signal that
    // ends the test program. How much was sent is ignored, as the server may well cut the link
    // midway.
    void Send(std::string_view bytes) const { (void)send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    // Opened before the constructor's body connects it.
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    bool connected_ = false;
};

/// Until it has proved an account, a link may announce only a small packet, and only so many such links
/// are held at once.
TEST_P(EverySocket, StrangersAreHeldToASmallPacketAndToAFewHundred) {
    Host(GetParam());
    const Visitor ann = Join("ann");
    const int port = server->Get<NetworkServer>().Port();
    const auto logHas = [&](const char* text) { return server->LogText().find(text) != std::string::npos; };
    const auto connections = [&] { return server->Get<NetworkServer>().Connections().size(); };

    // Two megabytes less a byte: more than a stranger may send, less than a player may.
    std::string header(4, '\0');
    const auto size = std::uint32_t(largestPacket - 1);
    // The length goes ahead of the packet in four bytes, in the machine's own byte order.
    std::memcpy(header.data(), &size, sizeof size);
    if (line == Line::Tcp) {
        RawTcpClient hoarder(port);
        ASSERT_TRUE(hoarder.IsConnected());
        // Only 100,000 of the announced bytes follow, so the server has to refuse at the
        // announcement, without waiting for the rest.
        hoarder.Send(header + std::string(100'000, 'x'));
        EXPECT_TRUE(Await([&] { return logHas("it announced a packet of 2097151 bytes"); }));
    } else {
        RawUdpClient hoarder(port);
        ASSERT_TRUE(Await([&] {
            hoarder.Service();
            return hoarder.IsConnected();
        }));
        // Sent whole, because here the announcement is ENet's: it splits a large packet into
        // fragments, each of which carries the total length.
        hoarder.Send(std::string(largestPacket - 1, 'x'));
        EXPECT_TRUE(Await([&] {
            hoarder.Service();
            return logHas("it announced a packet of 2097151 bytes");
        }));
    }
    // Back to Ann alone before the strangers are counted.
    EXPECT_TRUE(Await([&] { return connections() == 1; }));

    // Both lists live to the end of the test, since destroying a client would close its link and
    // free its place.
    std::list<RawTcpClient> tcpStrangers;
    std::list<RawUdpClient> udpStrangers;
    for (int i = 0; i < 260; ++i) {
        if (line == Line::Tcp) {
            tcpStrangers.emplace_back(port);
        } else {
            udpStrangers.emplace_back(port);
        }
    }
    EXPECT_TRUE(Await([&] {
        for (RawUdpClient& stranger : udpStrangers) stranger.Service();
        return logHas("too many links have not proved an account yet");
    }));
    Pass(0.2s);
    // Ann and 256 strangers; the other 4 of the 260 were turned away.
    EXPECT_EQ(connections(), 257U);
    EXPECT_TRUE(ann.IsConnected());
    ann.peer.Do([&] { ann.own->CmdSay("still here"); });
    EXPECT_TRUE(Await([&] { return ann.own->heard.back() == "ann: still here"; }));
}

TEST_F(Session, AWalkerIsSeenAtAnEvenPaceNearAndFar) {
    Host();
    memory->delay = 0.1F;
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    const SceneObject& seen = ben.CopyOf(ann)->object();
    // Metres per frame, which makes 4 metres a second and 64 metres over the whole walk.
    constexpr float step = 0.08F;
    for (int frame = 0; frame < 800; ++frame) {
        const float before = seen.Position().x;
        // Each frame sets an exact place, so the pace of the original is even and any jitter seen
        // comes from the way it is sent and shown.
        ann.own->object().SetPosition({float(frame) * step, 0, 0});
        Frame();
        const bool settled = frame > 60 && (before < 28 || before > 38);  // The rate changes at 30 m.
        // Ben's view must advance by between 0.056 and 0.104 m in each frame. The first 60 frames
        // are left out while the view catches up.
        if (settled) ASSERT_NEAR(seen.Position().x - before, step, step * 0.3F) << "at " << before;
    }
    // Twice the delay of 0.1 s, plus the frames in which messages wait to be handled.
    EXPECT_NEAR(ann.peer.Get<NetworkClient>().RoundTripTime(), 0.22, 0.05);
}

TEST_F(Session, TheLastPoseArrivesWhenEverySnapshotIsLostAndRestCostsNothing) {
    Host();
    const Visitor ann = Join("ann");
    const Visitor ben = Join("ben");
    // With every unreliable packet lost, the pose can arrive only over the reliable channel.
    memory->loseUnreliable = true;
    const Pose pose{{300, 2, 1}, Quaternion::Euler({20, 130, 0})};
    ann.own->object().SetPosition(pose.position);
    ann.own->object().SetRotation(pose.rotation);
    ann.own->object().SetLocalScale(Vector3::one * 2);
    Pass(2s);
    const SceneObject& seen = ben.CopyOf(ann)->object();
    EXPECT_EQ(seen.Position(), pose.position);
    EXPECT_LT(Angle(seen.Rotation(), pose.rotation), 0.1);
    EXPECT_EQ(seen.LocalScale().x, 2);

    memory->loseUnreliable = false;
    // Recording begins after the pose has arrived, so only what a resting object costs is counted.
    memory->RecordTraffic("ben");
    // A position that is no number must be refused: the server keeps the last good one and has
    // nothing to pass on to Ben.
    ann.own->object().SetPosition({std::nanf(""), 0, 0});
    Pass(4s);
    EXPECT_EQ(ann.onServer->object().Position(), pose.position);
    EXPECT_LE(memory->TrafficTo("ben").size(), 30U);  // Its own pings.
}

TEST_F(Session, ACrowdCostsEachClientABoundedStream) {
    Host();
    const Visitor ann = Join("ann");
    std::vector<Ref<SceneObject>> crowd;
    server->Do([&] {
        for (int i = 0; i < 500; ++i) {
            // Rows of 25, one metre apart, which gives 20 rows.
            const int row = i / 25;
            crowd.emplace_back(Network::Create("Speaker", Pose{{float(i % 25), 0, float(row)}}));
            Service<NetworkServer>().Spawn(*crowd.back());
        }
    });
    Pass(1s);
    memory->RecordTraffic("ann");
    // 250 frames are 5 seconds, hence the factor 5 in the limit below.
    for (int frame = 0; frame < 250; ++frame) {
        // A metre a second for each of the 500, so in every frame there is something new about all
        // of them.
        for (SceneObject* walker : crowd) walker->SetPosition(walker->Position() + Vector3{0, 0, 0.02F});
        Frame();
    }
    EXPECT_LT(memory->TrafficTo("ann").size(), 5 * 18'000U);
    for (SceneObject* walker : crowd) {
        const NetworkId id = walker->Get<NetworkIdentity>().Id();
        const Vector3 seen = ann.peer.Do([&] { return Network::Find(id)->object().Position(); });
        // Each walker has gone 5 m. One that was left out to save traffic would be about that far
        // off, while 1.2 m allows a lag of little more than a second.
        ASSERT_LT(Distance(seen, walker->Position()), 1.2);
    }
}

}  // namespace
}  // namespace qs
