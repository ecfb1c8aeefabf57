#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shapes.h"
#include "engine/net/Protocol.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

/// What a crowd has sent and heard. Bytes are those of the game's packets, without UDP's and ENet's headers.
struct Traffic {
    long packetsDown = 0;
    long snapshotsDown = 0;  ///< Those of them that came unreliably.
    long bytesDown = 0;
    long packetsUp = 0;
    long bytesUp = 0;
    std::vector<float> chatDelays;  ///< Seconds from the sender to each listener.
};

/// A visitor without a scene, so that one process can be a thousand. It logs in and sends what a client
/// sends: it walks, chats, emotes, earns XP and answers each newcomer with its held items.
class Bot : public Object {
public:
    /// It walks inside `area`, seen from above, and chats about once in `chatInterval` seconds. With
    /// `fullProfile`, what others see of its profile is as large as the server takes.
    Bot(int number, int serverPort, Bounds area, float chatInterval, Traffic& traffic,
        bool fullProfile = false);

    void Update();

    bool IsPlaying() const { return avatar_ != 0; }
    bool WasDropped() const { return dropped_; }

private:
    /// The player template's networked components, in their order.
    enum Part : std::uint8_t { player, userProfile, emotions };

    void Read(std::string_view packet);
    void Spawned(Reader& reader);
    void Called(Reader& reader);
    void Act();
    void Walk();

    /// True about once in that many seconds.
    static bool IsTime(double& next, float interval);

    template <class... Args>
    void Command(Part part, const char* name, const Args&... args) {
        outbox_ += Framed(Op::Call, ToWire(avatar_, std::uint8_t(part), WireId(name), args...));
    }
    void Send(Channel channel, std::string_view packet);

    int serverPort_;
    Bounds area_;
    float chatInterval_;
    Traffic& traffic_;
    Shared<ProfileData> profile_;
    std::string playerId_;
    std::string ticket_;

    std::unique_ptr<Transport> transport_;
    std::optional<LinkId> link_;
    std::string outbox_;
    NetworkId avatar_ = 0;
    bool dropped_ = false;

    Vector3 position_;
    Vector3 goal_;
    std::uint32_t sequence_ = 0;
    int awards_ = 0;
    double nextStep_ = 0;
    double nextPing_ = 0;
    double nextHeartBeat_ = 0;
    double nextChat_ = 0;
    double nextEmote_ = 0;
    double nextAward_ = 0;
};

/// A dressed visitor some way into the day, with a few quests and finds behind them.
Shared<ProfileData> BotProfile(const std::string& nickname);

/// The same, padded until its public view is as large as the server takes.
Shared<ProfileData> FullProfile(const std::string& nickname);

/// Logs in with that device as the game does: reads the player's data and the title's, gives the player the
/// profile and its nickname, and asks for a ticket to the server. Then `admitted` has the player's id and the
/// ticket; `refused` runs for any call that the backend refuses. Both end with `owner`.
void LogInAsPlayer(Object& owner, const std::string& deviceId, const Shared<ProfileData>& profile,
                   std::function<void(const std::string& playerId, const std::string& ticket)> admitted,
                   Action refused);

/// A reliable link to a server on this machine. It opens, or closes, in a later Poll.
std::unique_ptr<Transport> DialServer(int port);

}  // namespace qs
