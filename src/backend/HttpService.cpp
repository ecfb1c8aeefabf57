#include "backend/HttpService.h"

#include <fstream>

#include <httplib.h>

#include "backend/Backend.h"
#include "engine/core/Log.h"

namespace qs {
namespace {

constexpr std::size_t threadCount = 32;

/// The library trusts a range as it was asked for. False when it lies outside the content.
bool FitRange(httplib::Ranges& ranges, ssize_t size) {
    if (ranges.size() != 1) {
        ranges.clear();
        return true;
    }
    auto& [first, last] = ranges[0];
    if (first < 0) first = std::max<ssize_t>(size - std::exchange(last, -1), 0);
    if (last < 0 || last >= size) last = size - 1;
    return first <= last;
}

void SendFile(const Answer& answer, httplib::Ranges& ranges, httplib::Response& response) {
    const auto file = std::make_shared<std::ifstream>(answer.file, std::ios::binary);
    const auto size = std::filesystem::file_size(answer.file);
    response.set_header("Accept-Ranges", "bytes");
    if (!FitRange(ranges, ssize_t(size))) {
        ranges.clear();
        response.status = 416;
        response.set_header("Content-Range", Format("bytes */{}", size));
        return;
    }
    response.status = ranges.empty() ? 200 : 206;
    if (size == 0) return;
    response.set_content_provider(
        size, answer.contentType, [file](auto offset, auto length, httplib::DataSink& sink) {
            std::array<char, 64 << 10> chunk;
            file->seekg(std::streamoff(offset))
                .read(chunk.data(), std::streamsize(std::min(length, chunk.size())));
            return file->gcount() > 0 && sink.write(chunk.data(), std::size_t(file->gcount()));
        });
}

void Serve(Backend& backend, const httplib::Request& request, httplib::Response& response) {
    std::vector<FormField> form;
    for (const auto& [name, part] : request.files)
        form.push_back({name, part.content, part.filename, part.content_type});
    const HttpHeaders headers(request.headers.begin(), request.headers.end());
    const Answer answer =
        backend.Handle({request.method, request.target, headers, request.body}, form, request.remote_addr);

    // The library reads the ranges again when it writes the answer, and offers no other way to correct them.
    auto& ranges = const_cast<httplib::Ranges&>(request.ranges);
    if (!answer.file.empty()) return SendFile(answer, ranges, response);
    ranges.clear();
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

/// The library limits a body only by its declared length, so one without, or one that unpacks, is refused.
bool HasUnboundedBody(const httplib::Request& request) {
    const bool reads = request.method == "GET" || request.method == "HEAD";
    return request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
           (!reads && !request.has_header("Content-Length"));
}

}  // namespace

HttpService::HttpService(Backend& backend, const std::string& address, int port)
    : server_(std::make_unique<httplib::Server>()), port_(port) {
    // A kept-alive connection would hold its thread.
    server_->set_keep_alive_max_count(1);
    // A client may connect in one frame and ask in the next, and its first frames can take seconds.
    server_->set_keep_alive_timeout(15);
    server_->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    server_->set_payload_max_length(PhotoBucket::largestPhoto + (64 << 10));
    server_->set_tcp_nodelay(true);

    // The library's own choice, SO_REUSEPORT, would let a second backend share the port unnoticed.
    const auto listener = std::make_shared<int>(-1);
    server_->set_socket_options([listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    server_->set_pre_routing_handler([](const auto& request, auto& response) {
        if (!HasUnboundedBody(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 411;
        return httplib::Server::HandlerResponse::Handled;
    });
    server_->set_exception_handler([](const auto&, auto& response, std::exception_ptr failure) {
        Guarded("A request", nullptr, [&] { std::rethrow_exception(failure); });
        response.status = 500;
    });
    const auto serve = [&backend](const httplib::Request& request, httplib::Response& response) {
        Serve(backend, request, response);
    };
    server_->Get(".*", serve).Post(".*", serve).Put(".*", serve);

    if (port == 0) port_ = server_->bind_to_any_port(address);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(address, port))) {
        throw StartupError(Format("Cannot listen on {}:{}. Is the port in use?", address, port));
    }
    backend.title.PublishDefaults();  // Only now, since a second backend that cannot listen must not.
    listen(*listener, SOMAXCONN);     // The library's queue of five overflows when everyone arrives at once.
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

HttpService::~HttpService() { server_->stop(); }

}  // namespace qs
