#pragma once

#include "engine/core/Lifetime.h"
#include "engine/net/Transport.h"
#include "foundation/profile/ProfileData.h"

struct _ENetHost;
struct _ENetPeer;

namespace qs {

/// A client that means harm. All but the last two log in as a player does first.
enum class Harm {
    flood,      ///< Sends far more than a player does, as fast as it can.
    deaf,       ///< Gets into the world and then never reads, nor sends, again.
    relayer,    ///< Sends chat lines, emotes, hat throws, photos and skateboard turns, each far faster than
                ///< play.
    lister,     ///< Sends a new list of held items at every frame, and now and then one as long as it may be.
    bigView,    ///< Plays with a profile as large as the server shares, and tries to make it larger.
    oversized,  ///< Speaks ENet but not the game, and begins to send a packet larger than any allowed.
    hoarder,    ///< The same, but the packet is as large as allowed, and it stops before the end.
    silent,     ///< Connects and never proves its account.
};

class Hostile : public Object {
public:
    Hostile(Harm harm, int number, int serverPort);
    Hostile(const Hostile&) = delete;
    ~Hostile();

    void Update();
    Harm Kind() const { return harm_; }

    /// The server has closed its link, or it could not log in.
    bool IsGone() const { return gone_; }

private:
    void UpdateRaw();
    void Harass(std::string& outbox);

    Harm harm_;
    int serverPort_;
    std::string playerId_;
    std::string ticket_;
    std::unique_ptr<Transport> transport_;
    std::optional<LinkId> link_;
    bool inWorld_ = false;
    std::uint32_t avatar_ = 0;  ///< Its own player object, once spawned.
    long frames_ = 0;
    bool gone_ = false;
    double stopsReadingAt_ = 0;

    _ENetHost* rawHost_ = nullptr;
    _ENetPeer* rawPeer_ = nullptr;
    bool rawSent_ = false;
    double stopsSendingAt_ = 0;
};

}  // namespace qs
