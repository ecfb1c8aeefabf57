/*
 * Routes fetches and pings to the current peer's Web, and turns downloaded pictures into textures.
 * Fetch tests the address first; a refused one goes to Refusals, which answers in a later step, so
 * callers meet one order of events either way. The routine forms wrap the same calls in a Pending,
 * and FetchImage chains a download and a background decode.
 */
#include "engine/web/Web.h"

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Peer.h"
#include "engine/render/Texture.h"
#include "engine/web/CurlWeb.h"
#include "engine/web/Url.h"

namespace qs {
namespace {

constexpr int longestImageSide = 2048;  // Pixels; uploading more to the GPU would hold up a frame.

Web& CurrentWeb() {
    if (Web* web = Device<Web>()) return *web;
    // Made on first use, so a peer that wants another Web must install it before its first fetch
    // or ping.
    return Peer::Current().Install<Web>(MakeCurlWeb());
}

/// Answers refused requests later, like any others.
struct Refusals : System {
    void Receive() override {
        const HttpResponse refusal{.networkError = "Only http and https addresses are fetched"};
        // The list is emptied before the callbacks run, because one may fetch another bad address
        // and add to it. That one then waits for the next Receive.
        for (const auto& done : std::exchange(waiting, {})) done(refusal);
    }

    std::vector<Callback<const HttpResponse&>> waiting;
};

Bitmap Halved(const Bitmap& whole) {
    // Odd sides round up, so 5 pixels become 3.
    Bitmap half{(whole.width + 1) / 2, (whole.height + 1) / 2};
    half.rgba.reserve(std::size_t(half.width) * half.height * 4);
    const auto pixel = [&](int x, int y) {
        // At an odd edge the last row or column is read twice rather than past the end.
        const int index = std::min(y, whole.height - 1) * whole.width + std::min(x, whole.width - 1);
        return &whole.rgba[std::size_t(index) * 4];
    };
    for (int y = 0; y < whole.height; y += 2) {
        for (int x = 0; x < whole.width; x += 2) {
            for (int c = 0; c < 4; ++c) {
                // Summed as int, since four bytes can reach 1020.
                const int sum =
                    pixel(x, y)[c] + pixel(x + 1, y)[c] + pixel(x, y + 1)[c] + pixel(x + 1, y + 1)[c];
                half.rgba.push_back(std::uint8_t(sum / 4));
            }
        }
    }
    return half;
}

// Halves until the longer side fits: 5000 by 3000 goes to 2500 by 1500, then to 1250 by 750. Bytes
// that do not decode give null.
TexturePtr DecodeImage(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return nullptr;
    while (std::max(bitmap->width, bitmap->height) > longestImageSide) bitmap = Halved(*bitmap);
    return std::make_shared<Texture>(std::move(*bitmap));
}

}  // namespace

void Fetch(HttpRequest request, Callback<const HttpResponse&> done) {
    if (IsWebUrl(request.url)) {
        CurrentWeb().Request(std::move(request), std::move(done));
    } else {
        Service<Refusals>().waiting.push_back(std::move(done));
    }
}

Pending<HttpResponse> Fetch(HttpRequest request) {
    // The receiver writes to state on the heap, so moving the Pending out to the caller does not
    // disturb it.
    Pending<HttpResponse> answer;
    Fetch(std::move(request), answer.Receiver<const HttpResponse&>());
    return answer;
}

void FetchImage(const std::string& url, Callback<TexturePtr> done) {
    const auto decoded = [url, done](TexturePtr texture) {
        if (!texture) Log::Warning("The picture at {} is too large, or no JPEG or PNG.", url);
        done(std::move(texture));
    };
    const auto downloaded = [url, done, decoded](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Warning("Cannot fetch the picture at {}: {}", url, response.ErrorText());
            return done(nullptr);
        }
        // The body is copied because the response is only borrowed for this call, while the worker
        // reads it later. Each stage carries the lifetime of `done`, so the chain ends with it.
        ComputeInBackground<TexturePtr>([bytes = response.body] { return DecodeImage(bytes); },
                                        {done.Life(), decoded});
    };
    Fetch({.url = url}, {done.Life(), downloaded});
}

Pending<PingTime> Ping(std::string address) {
    Pending<PingTime> answer;
    CurrentWeb().Ping(std::move(address), answer.Receiver());
    return answer;
}

}  // namespace qs
