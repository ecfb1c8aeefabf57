/*
 * Routes each request by its path, in order: API calls, the photo bucket, the album's upload form,
 * and last the site's pages, which can only be read. The parts share one Database; members are
 * built in the order of the header, so the objects that api_ and photos_ refer to exist before
 * them and outlive them.
 */
#include "backend/Backend.h"

#include "backend/Site.h"
#include "engine/core/Strings.h"
#include "engine/web/Url.h"

namespace qs {

Backend::Backend(const Settings& settings, const std::filesystem::path& var)
    : secrets(settings, var),
      database(var / "backend.sqlite"),
      accounts(database, secrets.sessionKey,
               settings.Text(settings.Bool("npcs.use_dev_sheet") ? "npcs.dev_sheet" : "npcs.sheet"),
               settings.Int("backend.new_accounts_per_hour", 1, 1'000'000)),
      title(database, settings),
      proxy_(settings.Text("backend.proxy")),
      bucketPath_("/" + settings.Text("photos.bucket") + "/"),
      api_(database, accounts, title, secrets.serverKey, settings.Text("backend.title_id")),
      photos_(database, secrets.photoSigner) {}

std::string Backend::AddressOf(const HttpRequest& request, const std::string& peer) const {
    const std::string* forwarded = FindHeader(request.headers, "X-Forwarded-For");
    // Without a configured proxy, or from any other peer, the header is ignored, since any client
    // can send one.
    if (proxy_.empty() || peer != proxy_ || !forwarded) return peer;
    // The proxy adds the address that it was reached from at the end; anything before it, the client wrote.
    return Trim(Split(*forwarded, ',').back());
}

Answer Backend::Handle(const HttpRequest& request, const std::vector<FormField>& form,
                       const std::string& peer) {
    const std::string address = AddressOf(request, peer);
    constexpr std::string_view apiPath = "/api/";
    const auto target = Split(request.url, '?');
    // Unescaped only after the split, so a %3F in the path does not start the query.
    const std::string path = UrlUnescape(target[0]);
    const bool reads = request.method == "GET" || request.method == "HEAD";

    if (path.starts_with(apiPath)) return api_.Handle(path.substr(apiPath.size()), request, address);
    // Methods other than PUT, GET and HEAD fall through to the checks below.
    if (path.starts_with(bucketPath_)) {
        const std::string key = path.substr(bucketPath_.size());
        if (request.method == "PUT") return photos_.Put(key, request);
        if (reads) return photos_.Get(key, ParseInt(ReplaceAll(target.back(), "versionId=", "")));
    }
    if (request.method == "POST" && path == "/games/qssnapshots/qssnapsup.php")
        return photos_.PostForm(form, accounts.HolderOf(BearerOf(request)));
    if (!reads) return {405, "This address can only be read."};
    // The album's file is only its frame: read as it is, it would show the placeholder for the photos.
    const bool album = path == "/games/qssnapshots/" || path == "/album.html";
    return album ? photos_.AlbumPage(bucketPath_) : SiteFile(path);
}

}  // namespace qs
