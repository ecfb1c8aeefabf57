/*
 * Checks request signing from both sides. First the same request is signed here and by botocore in
 * a Python process, and the two headers must be identical. Then a signed request is checked again
 * after the clock, the secret or one part of it has changed, and each change beyond the allowed
 * age must be noticed.
 */
#include "engine/core/Strings.h"
#include "engine/device/Process.h"
#include "engine/web/Signature.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

// The secret contains a slash and a plus, characters that would suffer if it were escaped anywhere
// on the way.
const Signer signer{"AAAABBBBCCCCDDDD1234", "abcdefghij/klmnopqrst+uvwxyzABCDEFGHIJKL", "af-south-1"};

/// Prints the time it signed at, then the Authorization header.
constexpr const char* independentSigner = R"(
import sys
from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials
url, body, key, secret, region = sys.argv[1:]
headers = {'content-type': 'text/plain', 'x-amz-acl': ' public-read', 'x-amz-meta-note': 'two   words'}
request = AWSRequest('PUT', url, headers, body.encode())
S3SigV4Auth(Credentials(key, secret), 's3', region).add_auth(request)
print(request.headers['X-Amz-Date'], request.headers['Authorization'], sep='\n')
)";

// The headers must stay the same as those in the script above, or the signatures differ. Their
// leading space and the run of spaces are there because signing has to normalise both.
HttpRequest Signed(const std::string& url, const std::string& body, DateTime time) {
    HttpRequest request{
        "PUT",
        url,
        {{"Content-Type", "text/plain"}, {"x-amz-acl", " public-read"}, {"x-amz-meta-note", "two   words"}},
        body};
    SignRequest(request, signer, time);
    return request;
}

TEST(Signature, AgreesWithAnIndependentSigner) {
    const std::string hosted = BucketObjectUrl("https://s3.af-south-1.storage.example",
                                               BucketAddressing::VirtualHosted, "snaps", "album/é 1.jpg");
    EXPECT_EQ(hosted, "https://snaps.s3.af-south-1.storage.example/album/%C3%A9%201.jpg");
    // The slash at the end of the endpoint must not be doubled.
    const std::string byPath =
        BucketObjectUrl("http://127.0.0.1:8080/", BucketAddressing::Path, "snaps", "a.jpg");
    EXPECT_EQ(byPath, "http://127.0.0.1:8080/snaps/a.jpg");

    // The second query is out of order, holds an escaped slash and ends in a name without a value,
    // each of which has to be brought into the one form that is signed.
    for (const auto& [url, body] : {std::pair{hosted, "photo"}, {byPath + "?z=1&a-b=%2F&a", ""}}) {
        const auto theirs = Split(OutputOf({"/usr/bin/python3", "-c", independentSigner, url, body,
                                            signer.accessKey, signer.secretKey, signer.region}),
                                  '\n');
        // The time, the header and the empty piece after the last line break.
        ASSERT_EQ(theirs.size(), 3U) << "Is python3-botocore installed?";
        // The time is part of what is signed, so the script signs first and its time is used again
        // here.
        const HttpRequest ours = Signed(url, body, DateTime::Parse(theirs[0], "%Y%m%dT%H%M%SZ").value());
        EXPECT_EQ(*FindHeader(ours.headers, "authorization"), theirs[1]);
    }
}

TEST(Signature, RefusesWhatWasAlteredOrIsStale) {
    const DateTime now{TestPeer::startTime};
    const HttpRequest good = Signed("http://host/snaps/a.jpg", "photo", now);
    // The age limit lies between these two, 890 and 910 seconds.
    EXPECT_EQ(FindSignatureFault(good, signer, now.AddSeconds(890)), std::nullopt);
    EXPECT_TRUE(FindSignatureFault(good, signer, now.AddSeconds(910)));
    EXPECT_TRUE(FindSignatureFault(good, {signer.accessKey, "another", signer.region}, now));

    // One change each to the body, address, method, a signed header and the set of headers. The
    // last two work on the header that signing leaves at the end.
    const std::function<void(HttpRequest&)> alterations[] = {
        [](HttpRequest& request) { request.body = "other"; },
        [](HttpRequest& request) { request.url = "/snaps/b.jpg"; },
        [](HttpRequest& request) { request.method = "DELETE"; },
        [](HttpRequest& request) { request.headers[1].second = "private"; },
        [](HttpRequest& request) { request.headers.emplace_back("x-amz-extra", "1"); },
        [](HttpRequest& request) { request.headers.back().second = "SignedHeaders="; },
        [](HttpRequest& request) { request.headers.pop_back(); },
    };
    for (const auto& alter : alterations) {
        // A fresh copy, so that the changes do not add up and hide one another.
        HttpRequest request = good;
        alter(request);
        // The loop variable is a reference into the array, which is why its address gives the
        // index.
        EXPECT_TRUE(FindSignatureFault(request, signer, now)) << "Alteration " << &alter - alterations;
    }
}

}  // namespace
}  // namespace qs
