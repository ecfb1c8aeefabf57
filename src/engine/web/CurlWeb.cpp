/*
 * Runs HTTP requests and pings without blocking the thread that uses them. Request adds a transfer
 * to libcurl's multi handle, and Receive and Send both move the transfers forward. Advance only
 * stores finished answers in their transfers; Receive then calls the callbacks and removes what is
 * done or abandoned. Pings run on threads of their own, and Receive looks at their futures without
 * waiting.
 */
#include "engine/web/CurlWeb.h"

#include <future>
#include <list>
#include <thread>

#include <curl/curl.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/web/Echo.h"
#include "engine/web/Url.h"

namespace qs {
namespace {

/// One request under way. libcurl holds its address, so it never moves.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Callback<const HttpResponse&> done)
        : done(std::move(done)), multi_(multi), request_(std::move(request)) {
        SetTarget();
        SetContent();
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Collect);
        // Zero would mean no limit to libcurl, so a timeout below a millisecond becomes one:
        // 0.0004 seconds gives 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request_.timeout * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name look-up that hangs.
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The request leaves the multi handle before it is freed, and the header list goes last
        // because libcurl uses it without a copy.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // Collect brings about a write error by refusing bytes over the limit.
            const bool tooLong = result == CURLE_WRITE_ERROR;
            response = {.networkError = tooLong ? Format("The answer is over {} bytes", request_.sizeLimit)
                                                : curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        // A status such as 404 is an answer, not a network error.
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response = {.status = int(status), .body = std::move(received_)};
    }

    /// A download that nobody waits for is pointless; an upload still has its effect.
    bool IsAbandoned() const { return request_.method == "GET" && !done; }

    Callback<const HttpResponse&> done;
    std::optional<HttpResponse> response;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void SetTarget() {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_MAXREDIRS, 8L);
        const std::optional<Url> url = Url::Parse(request_.url);
        if (url && url->IsLoopback()) Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }

    void SetContent() {
        if (request_.method == "GET") {
            // Only GET follows redirects; for other methods the redirect itself is the answer.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_ACCEPT_ENCODING, "");
        } else {
            Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
            // libcurl keeps this pointer without copying, so the body must stay in request_ until
            // the transfer ends. Its size is given because it may contain zero bytes.
            Set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        Set(CURLOPT_USERAGENT, std::string(Application::productName).c_str());
        for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);

        // A name without a value takes out a header that libcurl would add.
        for (const std::string name : {"Expect", "Accept", "Content-Type"}) {
            if (!FindHeader(request_.headers, name)) AddHeader(name + ":");
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    void AddHeader(std::string line) {
        // A line break left in a value would begin another header.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        headers_ = curl_slist_append(headers_, line.c_str());
    }

    static std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // With a limit of 1000 and 900 bytes received, 200 more are refused whole and the transfer
        // fails.
        if (self.received_.size() + count > self.request_.sizeLimit) return CURL_WRITEFUNC_ERROR;
        self.received_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    std::string received_;
};

class CurlWeb : public Web {
public:
    CurlWeb() {
        // Static, so that it runs once in the process, however many of these are made.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~CurlWeb() override {
        // Each transfer takes its handle out of multi_ as it goes, so multi_ must still exist.
        transfers_.clear();
        curl_multi_cleanup(multi_);
    }

    void Request(HttpRequest request, Callback<const HttpResponse&> done) override {
        transfers_.emplace_back(multi_, std::move(request), std::move(done));
    }

    void Ping(std::string address, Callback<PingTime> done) override {
        // The future of a packaged task does not wait when destroyed, as one from std::async
        // would. The task owns the address and touches nothing of this object.
        std::packaged_task<PingTime()> echo([address = std::move(address)] { return SendEcho(address); });
        pings_.push_back({echo.get_future(), std::move(done)});
        std::thread(std::move(echo)).detach();  // A closing peer does not wait for a silent host.
    }

private:
    struct RunningPing {
        std::future<PingTime> time;
        Callback<PingTime> done;
    };

    void Receive() override {
        Advance();
        // A callback may make new requests here: adding to a list leaves its iterators valid.
        for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
            if (transfer->response) transfer->done(*transfer->response);
            transfer =
                transfer->response || transfer->IsAbandoned() ? transfers_.erase(transfer) : ++transfer;
        }
        for (auto ping = pings_.begin(); ping != pings_.end();) {
            const bool finished = ping->time.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (finished) ping->done(ping->time.get());
            ping = finished ? pings_.erase(ping) : ++ping;
        }
    }

    /// What this frame asked for leaves in this frame.
    void Send() override { Advance(); }

    void Advance() {
        if (transfers_.empty()) return;
        int count = 0;
        // Does what can be done now and returns without waiting for the network.
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result);
        }
    }

    CURLM* multi_ = nullptr;
    std::list<Transfer> transfers_;
    std::list<RunningPing> pings_;
};

}  // namespace

std::shared_ptr<Web> MakeCurlWeb() { return std::make_shared<CurlWeb>(); }

}  // namespace qs
