#pragma once

#include <map>

#include "backend/Backend.h"
#include "engine/web/Web.h"

namespace qs {

/// The web of an OpenDay: the real backend, called directly, and whatever pages a test lays over it.
struct Internet {
    explicit Internet(Backend& backend) : backend(backend) {}

    Backend& backend;
    bool backendIsDown = false;
    float delay = 0;  ///< Seconds until a request arrives and is answered.

    /// Answers in the backend's place, by the request's path without its query: "/events.html".
    std::map<std::string, HttpResponse> pages;

    /// Milliseconds by host; one that is not listed answers in 1.
    std::map<std::string, PingTime> pings;

    /// Every address that was asked for, in order.
    std::vector<std::string> requested;

    HttpResponse Respond(HttpRequest request);
};

/// One peer's line to it, in that peer's simulated time.
class LocalWeb : public Web {
public:
    explicit LocalWeb(Internet& internet) : internet_(internet) {}

    void Request(HttpRequest request, Callback<const HttpResponse&> done) override;
    void Ping(std::string address, Callback<PingTime> done) override;

private:
    void Receive() override;

    Internet& internet_;
    std::multimap<double, Action> due_;
};

}  // namespace qs
