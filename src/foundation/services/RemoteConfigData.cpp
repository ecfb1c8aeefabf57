/*
 * Fills the configuration fields from the settings when the server starts, and announces a field
 * under its key when a value is received. One list of keys and fields serves both jobs. Two
 * routines then share holdUpdates: one fetches changes after each countdown, while the other sets
 * the hold when nobody is connected and fetches at once when a player ends it.
 */
#include "foundation/services/RemoteConfigData.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkServer.h"

namespace qs {
namespace {

#ifdef NDEBUG
constexpr bool isDevelopmentBuild = false;
#else
constexpr bool isDevelopmentBuild = true;
#endif

void Announce(const char* key, bool value) { RemoteConfigData::OnBoolUpdated.Raise(key, value); }
void Announce(const char* key, const MaybeText& value) {
    RemoteConfigData::OnStringUpdated.Raise(key, value);
}

// The key is lowercased, so "grad_stream_URL" is looked up as "remote_config.grad_stream_url".
std::string SettingFor(const char* key) { return "remote_config." + ToLower(key); }
void ReadSetting(const char* key, Synced<bool>& field) { field = Service<Settings>().Bool(SettingFor(key)); }
void ReadSetting(const char* key, Synced<MaybeText>& field) {
    field = Service<Settings>().Text(SettingFor(key));
}

}  // namespace

// The visitor is called with both flags and texts, so it must be generic or overloaded for the
// two. A value added here is both read at the start and announced.
template <class Visit>
void RemoteConfigData::ForEachValue(Visit visit) {
    visit("grad_content_active", grad_content_active);
    visit("grad_access_granted", grad_access_granted);
    visit("grad_quest_active", grad_quest_active);
    visit("grad_confetti_enabled", grad_confetti_enabled);
    visit("grad_stream_live", grad_stream_live);
    visit("grad_stream_URL", grad_stream_URL);
    visit("grad_stream_start_time", grad_stream_start_time);
    visit("grad_travel_message", grad_travel_message);
    visit("photo_branding_hashtag", photo_branding_hashtag);
    visit("photo_branding_active", photo_branding_active);
    visit("photo_branding_border_colour", photo_branding_border_colour);
}

void RemoteConfigData::OnCreate() {
    ForEachValue([this](const char* key, auto& field) {
        // The key is a string literal and the field a member, so both captures outlive this call.
        field.OnReceived.Join(*this, [key, &field] { Announce(key, field.Get()); });
    });
}

void RemoteConfigData::OnStartServer() {
    Log::Info("Using {} Remote Config", isDevelopmentBuild ? "Development" : "Release");
    ForEachValue([](const char* key, auto& field) { ReadSetting(key, field); });
    // This one is outside the list above, so it is read here but gets no announcement from
    // OnCreate.
    ReadSetting("spawn_position", spawn_position);

    waitingForLastSettings = true;
    Run(FetchCycle());
    Run(WatchPlayers());
}

Routine RemoteConfigData::FetchCycle() {
    for (;; co_await NextFrame()) {
        // The hold is tested only between countdowns; one that has begun runs on to its fetch.
        co_await Until([this] { return !holdUpdates; });
        for (float remaining = refresh_time; remaining > 0; co_await NextFrame()) {
            // The cap lets a shortened refresh_time take effect midway: with 300 seconds left and
            // a new value of 60, the wait drops to 60.
            remaining = std::min(remaining - Time::Delta(), refresh_time);
        }
        FetchChanges();
    }
}

Routine RemoteConfigData::WatchPlayers() {
    for (;; co_await Seconds(0.5F)) {
        const bool isEmpty = Service<NetworkServer>().PlayerCount() == 0;
        // This compares the hold from the last look with the present count, so it must come before
        // the hold is overwritten.
        if (holdUpdates && !isEmpty) FetchChanges();
        holdUpdates = isEmpty;
    }
}

float RemoteConfigData::GetStreamTime() const {
    const DateTime now = DateTime::LocalNow();
    // Seconds since local midnight less the start time: at 14:30 a start of 14:00 gives 52200 -
    // 50400 = 1800, and at 13:50 it gives -600, so a stream still to come counts as negative.
    const int seconds = int(now - now.Date()) - streamStart_hour * 3600 - streamStart_min * 60;
    Log::Info("Stream started {0} seconds ago", seconds);
    return float(seconds);
}

}  // namespace qs
