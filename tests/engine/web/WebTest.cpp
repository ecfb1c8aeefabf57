/*
 * Sends real requests to a local site and checks what comes back: pages, failures, uploads,
 * pictures and pings. Requests are answered while the peer runs its frames, so a test must keep
 * the peer going until the result is there. The fixture's helper does this for pending results,
 * while the routine test waits for a page to be filled in.
 */
#include "engine/render/Texture.h"
#include "engine/web/Signature.h"
#include "engine/web/Web.h"
#include "support/LoopbackSite.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

using testing::HasSubstr;

struct WebTest : PeerTest {
    // An EXPECT is used because an ASSERT cannot leave a function that returns a value. After a
    // timeout the result is therefore still asked for.
    template <class T>
    T Answer(Pending<T> pending) {
        EXPECT_TRUE(peer.Await([&] { return pending.IsDone(); }));
        return pending.Result();
    }

    LoopbackSite site;
};

// The address is taken by value, since the routine goes on after the caller's temporary is gone.
// The text it points to must live until the routine ends or is stopped.
Routine ReadPage(std::string url, std::string* text) {
    const HttpResponse response = co_await Fetch({.url = url});
    *text = response.body;
}

TEST_F(WebTest, ARoutineGetsItsPageThroughARedirectWhileAnotherRequestHangs) {
    struct Reader : Component {};
    site.Serve("/page", "hello");
    auto& reader = CreateObject("Reader").Add<Reader>();
    std::string page, never;
    RoutineHandle stuck = reader.Run(ReadPage(site.Address("/hang"), &never));
    reader.Run(ReadPage(site.Address("/redirect?to=/page"), &page));
    ASSERT_TRUE(peer.Await([&] { return page == "hello"; }));
    // Stops the hanging routine while the string it would write to still exists; the frames after
    // it show that nothing trips over the abandoned request.
    stuck.Stop();
    peer.Frame(2);
}

TEST_F(WebTest, FailuresSayWhy) {
    site.Serve("/big", std::string(5000, 'x'));
    // The page of 5000 bytes is one over its limit. A file address is refused up front when given
    // directly, but only during the transfer when a redirect leads to it, hence the two different
    // reasons.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = site.Address("/missing")}, "HTTP 404"},
        {{.url = site.Address("/big"), .sizeLimit = 4999}, "over 4999 bytes"},
        {{.url = site.Address("/hang"), .timeout = 0.1F}, "Timeout"},
        {{.url = "file:///etc/passwd"}, "Only http and https"},
        {{.url = site.Address("/redirect?to=file:///etc/passwd")}, "Unsupported protocol"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Answer(Fetch(request));
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_THAT(response.ErrorText(), HasSubstr(reason));
    }
}

TEST_F(WebTest, UploadsArriveWhole) {
    const Signer signer{"KEY", "secret", "af-south-1"};
    // The length is given because the zero byte would otherwise end the literal. The line break
    // and dashes resemble a form boundary, and 6 + 1,234,561 bytes make the 1,234,567 stated in
    // the header below.
    const std::string photo = std::string("\xFF\0\r\n--", 6) + std::string(1'234'561, 'p');
    site.server.Put("/.*", [&](const httplib::Request& got, httplib::Response& response) {
        // The target is the address as it was sent, still escaped, which is the form the signature
        // covers. A body damaged on the way would show up as a fault too.
        const HttpRequest request{got.method, got.target, {got.headers.begin(), got.headers.end()}, got.body};
        response.body = FindSignatureFault(request, signer, DateTime::UtcNow()).value_or("good");
    });
    site.server.Post("/form", [&](const httplib::Request& got, httplib::Response& response) {
        const auto file = got.get_file_value("theFile");
        response.body = Format("{} {} {} {}", got.get_file_value("count").content, file.filename,
                               file.content_type, file.content == photo);
    });

    HttpRequest put{.method = "PUT",
                    .url = BucketObjectUrl(site.Address(""), BucketAddressing::Path, "b", "album/a b+c.jpg"),
                    .headers = {{"content-length", "1234567"}, {"content-type", "text/plain"}},
                    .body = photo};
    // Signed with the real time, since the handler compares it with the present and not with a
    // fixed start.
    SignRequest(put, signer, {double(std::time(nullptr))});
    EXPECT_EQ(Answer(Fetch(put)).body, "good");

    const auto form =
        FormPost(site.Address("/form"), {{"count", "7"}, {"theFile", photo, "a.jpg", "image/jpg"}});
    EXPECT_EQ(Answer(Fetch(form)).body, "7 a.jpg image/jpg true");
}

TEST_F(WebTest, APictureIsDecodedAndAHugeOneMadeSmaller) {
    site.Serve("/wide.png", Bitmap::Filled(5000, 8, {1, 0, 0}).EncodePng());
    site.Serve("/broken.png", "no picture");
    const auto download = [&](const std::string& path) {
        Pending<TexturePtr> texture;
        // The receiver is handed out before the pending result is moved away, so it must not
        // depend on this local variable.
        FetchImage(site.Address(path), texture.Receiver());
        return Answer(std::move(texture));
    };
    const TexturePtr wide = download("/wide.png");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width(), 1250);
    // The width shrinks to a quarter, and with it the height from 8 to 2, so this is the pixel in
    // the last column and row.
    EXPECT_EQ(wide->Pixels().At(1249, 1).r, 1);
    EXPECT_FALSE(download("/broken.png"));
    EXPECT_FALSE(download("/missing.png"));
}

TEST_F(WebTest, PingTakesItsAddressAsData) {
    // The text starts like an option of a command and must be refused as an address instead of
    // being obeyed.
    EXPECT_FALSE(Answer(Ping("-c1 127.0.0.1")));
    const PingTime time = Answer(Ping("127.0.0.1"));
    // Some machines do not let a test send pings, which says nothing about the code, so the rest
    // is skipped there.
    if (!time) GTEST_SKIP() << "This machine allows no ICMP.";
    EXPECT_LT(*time, 1000);
}

}  // namespace
}  // namespace qs
