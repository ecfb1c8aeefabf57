#pragma once

namespace qs {

/// Only CallbackReward looks different: its line is centred.
enum class NoticeTypes {
    Message,
    Disconnected,
    Reward,
    CallbackMessage,
    CallbackMessageLogged,
    CallbackReward
};

/// How near, squared, the avatar walks to an NPC before they talk.
constexpr float talkReachSqr = 2;

}  // namespace qs
