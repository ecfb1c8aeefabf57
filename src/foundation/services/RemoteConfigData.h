#pragma once

#include <string>

#include "engine/net/NetworkComponent.h"

namespace qs {

/// Switches and texts for a special event, held by the server and announced on clients by their names.
class RemoteConfigData : public NetworkComponent {
public:
    static inline PeerLocal<Ref<RemoteConfigData>> instance;
    /// Both with the key and the new value.
    static inline StaticEvent<const std::string&, bool> OnBoolUpdated;
    static inline StaticEvent<const std::string&, const std::string&> OnStringUpdated;

    Synced<bool> grad_content_active{*this};
    Synced<bool> grad_access_granted{*this};
    Synced<bool> grad_quest_active{*this};
    Synced<bool> grad_confetti_enabled{*this};
    Synced<bool> grad_stream_live{*this};
    Synced<MaybeText> grad_stream_URL{*this, ""};
    Synced<MaybeText> grad_stream_start_time{*this, ""};
    Synced<MaybeText> grad_travel_message{*this, ""};
    Synced<MaybeText> photo_branding_hashtag{*this, ""};
    Synced<bool> photo_branding_active{*this};
    Synced<MaybeText> photo_branding_border_colour{*this, ""};
    Synced<MaybeText> spawn_position{*this, ""};  ///< The only one that is not announced.

    float refresh_time = 30;  ///< Seconds between two fetch requests.
    int streamStart_hour = 0;
    int streamStart_min = 0;
    bool waitingForLastSettings = false;
    bool holdUpdates = false;  ///< Nobody is there to fetch for.

    /// On the server: seconds since the stream's start today, by its local clock.
    float GetStreamTime() const;
    void FetchChanges() { waitingForLastSettings = true; }

private:
    /// Calls `visit(key, field)` for each announced value.
    template <class Visit>
    void ForEachValue(Visit visit);

    void OnCreate() override;
    void OnStart() override { instance = this; }
    void OnStartServer() override;
    Routine FetchCycle();
    Routine WatchPlayers();
};

}  // namespace qs
