/*
 * Answers one peer's web requests without a network: requests and pings wait in a queue sorted by
 * the simulated time at which they fall due, and Receive runs those whose time has come. A
 * callback therefore never runs inside the call that asked.
 */
#include "support/game/LocalWeb.h"

#include "engine/core/Paths.h"
#include "engine/core/Peer.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/web/Url.h"

namespace qs {

HttpResponse Internet::Respond(HttpRequest request) {
    requested.push_back(request.url);
    const Url url = Url::Parse(request.url).value();
    // Pages come before the outage check, so they answer even while backendIsDown is set.
    if (pages.contains(url.path)) return pages.at(url.path);
    if (backendIsDown || !request.url.starts_with(Service<Settings>().Text("backend.url"))) {
        return {.networkError = "Connection refused"};
    }
    request.url = url.path + (url.query.empty() ? "" : "?" + url.query);
    const Answer answer = backend.Handle(request);
    return {answer.status, answer.file.empty() ? answer.body : ReadFile(answer.file).value()};
}

void LocalWeb::Request(HttpRequest request, Callback<const HttpResponse&> done) {
    due_.emplace(Time::UnscaledNow() + internet_.delay, [=, this] { done(internet_.Respond(request)); });
}

void LocalWeb::Ping(std::string address, Callback<PingTime> done) {
    const PingTime time = internet_.pings.contains(address) ? internet_.pings.at(address) : 1;
    due_.emplace(Time::UnscaledNow() + time.value_or(5000) / 1000.0, [=] { done(time); });
}

void LocalWeb::Receive() {
    // Everything due is taken out before anything runs: a callback may queue another request,
    // which with no delay would otherwise be answered in this same pass.
    std::vector<Action> ready;
    while (!due_.empty() && due_.begin()->first <= Time::UnscaledNow())
        ready.push_back(due_.extract(due_.begin()).mapped());
    for (const Action& answer : ready) answer();
}

}  // namespace qs
