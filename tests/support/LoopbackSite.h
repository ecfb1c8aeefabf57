#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <httplib.h>

namespace qs {

/// A real web server on a free loopback port. "/hang" never answers; "/redirect?to=..." redirects.
class LoopbackSite {
public:
    LoopbackSite() {
        server.set_keep_alive_max_count(1);
        server.Get("/hang.*", [this](const auto&, auto&) {
            hanging = true;
            closing_.wait(false);
        });
        server.Get("/redirect", [](const auto& request, auto& response) {
            response.set_redirect(request.get_param_value("to"));
        });
    }
    ~LoopbackSite() {
        closing_ = true;
        closing_.notify_all();
        server.stop();
    }

    /// The first call starts the server: give it its handlers before.
    std::string Address(const std::string& path) {
        if (port_ == 0) {
            port_ = server.bind_to_any_port("127.0.0.1");
            thread_ = std::jthread([this] { server.listen_after_bind(); });
            while (!server.is_running()) std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Serve(const std::string& path, std::string bytes) {
        server.Get(path, [bytes](const auto&, auto& response) { response.set_content(bytes, "text/plain"); });
    }

    std::atomic<bool> hanging = false;
    httplib::Server server;

private:
    std::atomic<bool> closing_ = false;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace qs
