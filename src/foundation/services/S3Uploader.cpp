/*
 * Builds one signed PUT request for a photo and hands it to Fetch. Keys, region, bucket and
 * address come from the settings, and the keys and the address are checked before a request is
 * built. The answer goes first to LogOutcome and then to the caller's callback.
 */
#include "foundation/services/S3Uploader.h"

#include "engine/core/Log.h"
#include "engine/core/Peer.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/web/Signature.h"
#include "engine/web/Url.h"
#include "engine/web/Web.h"
#include "foundation/account/BackendClient.h"

namespace qs {
namespace {

void LogOutcome(const HttpResponse& answer) {
    if (answer.Succeeded()) return;

    // After its message, a service's refusal goes on to quote the key ID and the signature.
    const std::string reason = answer.body.substr(0, answer.body.find("</Message>"));
    // An answer without that mark passes through substr whole, because find gives npos; the limit
    // of 300 then keeps the log entry short.
    Log::Warning("The photo could not be uploaded: {} {}", answer.ErrorText(), TextPrefix(reason, 300));
}

}  // namespace

void S3Uploader::UploadFileToAWS3(const std::string& fileName, const std::string& fileRawBytes,
                                  Callback<bool> uploaded) {
    const Settings& settings = Service<Settings>();
    const std::string& awsBucketName = settings.Text("photos.bucket");
    const std::string& awsRegion = settings.Text("photos.region");
    const std::string& awsAccessKey = settings.Text("photos.access_key");
    const std::string& awsSecretKey = settings.Text("photos.secret_key");
    if (awsAccessKey.empty() || awsSecretKey.empty())
        return Log::Info("The photo is not uploaded: there are no credentials for the bucket.");

    // Held by value, because the next line may overwrite it.
    std::string endpoint = settings.Text("photos.endpoint");
    if (endpoint.empty()) endpoint = settings.Text("backend.url");
    if (!IsWebUrl(endpoint)) {
        Log::Warning("The photo is not uploaded: photos.endpoint is no web address.");
        return uploaded(false);
    }
    // Any text other than "virtual-hosted", an empty one included, puts the bucket in the path
    // instead of the host name.
    const BucketAddressing addressing = settings.Text("photos.addressing") == "virtual-hosted"
                                            ? BucketAddressing::VirtualHosted
                                            : BucketAddressing::Path;

    // The hash must be taken from the very bytes that are sent as the body, since the storage
    // service refuses a payload that does not match it.
    HttpRequest request{.method = "PUT",
                        .url = BucketObjectUrl(endpoint, addressing, awsBucketName, fileName),
                        .headers = {{"X-Amz-Content-SHA256", Sha256Hex(fileRawBytes)},
                                    {"content-length", std::to_string(fileRawBytes.size())},
                                    {"content-type", "text/plain"},
                                    {"x-amz-acl", "public-read"}},
                        .body = fileRawBytes};
    // Signing comes last, when address, headers and body are final: changing a signed part
    // afterwards would make the signature invalid. The signature also carries the time, so a clock
    // that is far off gets the upload refused.
    SignRequest(request, {awsAccessKey, awsSecretKey, awsRegion}, DateTime::UtcNow());
    // The callback moves into the lambda, which has to own it because the answer comes after this
    // function has returned.
    const auto answered = [uploaded = std::move(uploaded)](const HttpResponse& answer) {
        LogOutcome(answer);
        uploaded(answer.Succeeded());
    };
    Fetch(std::move(request), {Service<BackendClient>(), answered});
}

}  // namespace qs
