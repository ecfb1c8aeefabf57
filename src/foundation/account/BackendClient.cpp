/*
 * Sends the backend's calls as JSON over HTTP and sorts each answer into a result or an error.
 * Send, the template in the header, picks the bearer through BearerFor and hands Post a function
 * that decodes the result. SiteUrl stands apart and completes addresses from the settings.
 */
#include "foundation/account/BackendClient.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "engine/web/Web.h"

namespace qs {
namespace {

constexpr float callTimeout = 15;

// The message stays fixed because LoginWithDeviceId compares it to tell an outage from a refusal.
// The call's name and the reason go into the last field, for logs.
calls::Error Unreachable(const std::string& name, const std::string& reason) {
    return {calls::Unreachable, BackendClient::unreachableMessage, Format("{}: {}", name, reason)};
}

}  // namespace

void BackendClient::Post(const std::string& name, const std::string& bearer, const Json& body,
                         OnError onError, std::function<void(const Json&)> onAnswer) {
    HttpRequest request{.method = "POST",
                        .url = Service<Settings>().Text("backend.url") + "/api/" + name,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = body.ToText(),
                        .timeout = callTimeout};
    if (!bearer.empty()) request.headers.emplace_back("Authorization", "Bearer " + bearer);

    ++pending_;
    const auto answered = [this, name, onError, onAnswer](const HttpResponse& response) {
        --pending_;
        try {
            const Json answer = Json::Parse(response.body);
            // Called inside the try on purpose: a successful answer whose body does not fit the
            // result type throws JsonError and ends in onError.
            if (response.Succeeded()) return onAnswer(answer);
            calls::Error error = FromJson<calls::Error>(answer);
            // Whatever answers for a backend that fails on its side, such as a proxy in front of it.
            if (response.status >= 500) error.code = calls::ServiceFault;
            onError(error);
        } catch (const JsonError& error) {
            // Reached when a body cannot be read. A 502 with an HTML page gives the response's
            // error text, a 200 with broken JSON gives the parser's.
            onError(Unreachable(name, response.Succeeded() ? error.what() : response.ErrorText()));
        }
    };
    Fetch(std::move(request), {*this, answered});
}

std::string BackendClient::BearerFor(calls::Access access) {
    if (access == calls::Access::Anyone) return "";
    // Server calls use the server key and Player calls the session. The remaining kinds follow
    // whether this peer is running as a server.
    const bool asServer =
        access == calls::Access::Server || (access != calls::Access::Player && Network::IsServerActive());
    if (!asServer) return sessionToken_;

    // Looked for until it is found: on a first start the backend may not have made it yet.
    if (serverKey_.empty()) serverKey_ = Service<Settings>().Text("backend.server_key");
    if (serverKey_.empty()) serverKey_ = Trim(ReadFile(Paths::Var() / "secrets/server-key").value_or(""));
    return serverKey_;
}

std::string SiteUrl(const std::string& address) {
    if (!address.starts_with('/')) return address;
    const Settings& settings = Service<Settings>();
    const std::string& site = settings.Text("site.url");
    // With site.url empty, "/news" is appended to backend.url. An address without a leading slash
    // has already been returned unchanged.
    return (site.empty() ? settings.Text("backend.url") : site) + address;
}

}  // namespace qs
