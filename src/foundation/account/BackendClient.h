#pragma once

#include "backend/Calls.h"
#include "engine/core/Callback.h"

namespace qs {

/// This peer's way to the backend, and its session there. Reached as `Service<BackendClient>()`.
class BackendClient : public Object {
public:
    using OnError = Callback<const calls::Error&>;

    static constexpr const char* unreachableMessage = "The service cannot be reached.";

    /// Exactly one of the two callbacks runs, in a later frame. Nothing is retried. A login that succeeds
    /// becomes the session of every later call that names no other.
    template <class Call>
    void Send(const Call& call, Callback<const typename Call::Result&> onResult = {}, OnError onError = {},
              const std::string& session = {}) {
        const std::string bearer = session.empty() ? BearerFor(Call::access) : session;
        Post(calls::NameOf<Call>(), bearer, ToJson(call), onError, [&, onResult](const Json& answer) {
            const auto result = FromJson<typename Call::Result>(answer);
            if constexpr (std::same_as<typename Call::Result, calls::Login>)
                sessionToken_ = result.sessionToken;
            onResult(result);
        });
    }

    const std::string& SessionToken() const { return sessionToken_; }

    /// Calls that have had no answer yet.
    int PendingCount() const { return pending_; }

private:
    void Post(const std::string& name, const std::string& bearer, const Json& body, OnError onError,
              std::function<void(const Json&)> onAnswer);
    std::string BearerFor(calls::Access access);

    std::string sessionToken_;
    std::string serverKey_;
    int pending_ = 0;
};

/// An address as settings and content give it: one that begins with "/" lies on the college's website.
std::string SiteUrl(const std::string& address);

}  // namespace qs
