#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/System.h"
#include "engine/web/Http.h"
#include "engine/web/Pending.h"

namespace qs {

class Texture;

/// Milliseconds there and back; nothing when no echo came.
using PingTime = std::optional<int>;

/// A peer's way to the web. One that installs none gets the real one. Use it through the functions below.
/// Both operations answer once, in a later Receive step. A GET whose callback has ended is dropped; any
/// other request goes through.
class Web : public System {
public:
    virtual void Request(HttpRequest request, Callback<const HttpResponse&> done) = 0;
    virtual void Ping(std::string address, Callback<PingTime> done) = 0;
};

/// An address that is not http or https fails like a dead one.
void Fetch(HttpRequest request, Callback<const HttpResponse&> done);

/// The same for a routine: `const HttpResponse page = co_await Fetch({.url = url});`
Pending<HttpResponse> Fetch(HttpRequest request);

/// Downloads a JPEG or PNG and decodes it on a worker, made smaller if a side is over 2048 pixels.
/// When that fails it logs a warning and gives null.
void FetchImage(const std::string& url, Callback<std::shared_ptr<Texture>> done);

/// Sends one ICMP echo, and gives up after 5 seconds.
Pending<PingTime> Ping(std::string address);

}  // namespace qs
