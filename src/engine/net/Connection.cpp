#include "engine/net/Connection.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace qs {

Connection::Connection(LinkId link)
    : link_(link),
      provingSince_(Time::UnscaledNow()),
      lastMessageTime_(Time::Now()),
      lastHeard_(provingSince_),
      lastCounted_(provingSince_) {}

void Connection::Close(std::string_view reason) {
    if (!std::exchange(closing_, true)) Log::Warning("Closing connection {}: {}", link_, reason);
}

bool Connection::Allows(std::size_t bytes) {
    // Several times what a busy player sends, with room for the burst that follows a stalled line.
    constexpr double messagesPerSecond = 200;
    constexpr double bytesPerSecond = 256 << 10;
    constexpr double burstSeconds = 15;

    const double now = Time::UnscaledNow();
    load_ = std::max(0.0, load_ - (now - std::exchange(lastCounted_, now)));
    load_ += 1 / messagesPerSecond + double(bytes) / bytesPerSecond;
    return load_ <= burstSeconds;
}

}  // namespace qs
