#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace qs {

class Backend;

/// Serves a backend over HTTP, on threads of its own, for as long as it lives.
class HttpService {
public:
    /// Port 0 takes a free one. Throws StartupError when it cannot listen.
    HttpService(Backend& backend, const std::string& address, int port);
    ~HttpService();

    int Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::jthread thread_;
};

}  // namespace qs
