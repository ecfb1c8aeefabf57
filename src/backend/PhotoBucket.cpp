/*
 * Takes JPEG photos in by two routes, a signed request and the website's form, and gives them back
 * singly or as an album page. Both routes end in Store, which checks the key, the size and the
 * picture itself before it adds a row. The row's id doubles as the version number: Get looks a
 * photo up by it or takes the highest, and AlbumPage writes it into each link. A refusal is
 * returned as an Answer with its HTTP status, not thrown.
 */
#include "backend/PhotoBucket.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"

namespace qs {
namespace {

constexpr std::string_view folder = "album/";

/// Strict, so that a key can stand in a page and an address as it is.
bool IsPhotoKey(std::string_view key) {
    if (!key.starts_with(folder) || !key.ends_with(".jpg") || key.size() > 100) return false;
    // Takes an unsigned char because std::isalnum is undefined for the negative values that a
    // plain char can hold. A slash is not plain, so "album/me_1.jpg" passes and "album/x/y.jpg"
    // does not.
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
    };
    return std::ranges::all_of(key.substr(folder.size()), isPlain);
}

}  // namespace

Answer PhotoBucket::Put(const std::string& key, const HttpRequest& request) {
    if (const auto fault = FindSignatureFault(request, signer_, DateTime::UtcNow())) return {403, *fault};
    return Store(key, request.body);
}

Answer PhotoBucket::PostForm(const std::vector<FormField>& form, const std::optional<std::string>& poster) {
    if (!poster) return {403, "Only a logged-in player may post a photo."};
    // Asked before Store, so a player over the allowance never reaches the decoding, which is the
    // costly part.
    if (!postsOfPlayer_.Take(*poster)) {
        Log::Warning("[{}] was refused a photo: too many in a while", *poster);
        return {429, "Too many photos. Please wait a little."};
    }
    const auto file = std::ranges::find(form, "theFile", &FormField::name);
    if (file == form.end()) return {400, "The form has no field theFile."};
    // The file name is the client's own text; the key check in Store is what turns away a slash or
    // a space in it.
    return Store(std::string(folder) + file->fileName, file->value);
}

Answer PhotoBucket::Store(const std::string& key, const std::string& bytes) {
    if (!IsPhotoKey(key)) return {403, "Only plainly named .jpg files under album/ are taken."};
    if (bytes.size() > largestPhoto) return {413, "The picture is too large."};

    static std::mutex decoding;  // A small file can unpack to hundreds of megabytes.
    // Static, so one picture is decoded at a time in the whole process, whichever thread asks. The
    // cheap checks stand above it, so a bad key or size is refused without waiting.
    const std::scoped_lock lock(decoding);
    // The two bytes open every JPEG. Testing them first spares decoding anything else.
    if (!bytes.starts_with("\xFF\xD8") || !Bitmap::Decode(bytes)) return {415, "That is no JPEG picture."};
    database_.Run("INSERT INTO photos (key, jpeg) VALUES (?, ?)", {key, Database::Blob{bytes}});
    return {};
}

Answer PhotoBucket::Get(const std::string& key, std::optional<int> version) {
    // A version must match the key as well, so the id of another photo gives 404.
    auto jpeg =
        version ? database_.Value("SELECT jpeg FROM photos WHERE id = ? AND key = ?", {*version, key})
                : database_.Value("SELECT jpeg FROM photos WHERE key = ? ORDER BY id DESC LIMIT 1", {key});
    if (!jpeg) return {404, "There is no such photo."};
    return {200, std::move(*jpeg), "image/jpeg"};
}

Answer PhotoBucket::AlbumPage(const std::string& bucketPath) {
    std::string figures;
    for (const auto& row : database_.Run("SELECT key, id, time FROM photos ORDER BY id DESC")) {
        figures += Format(
            R"(<a class="photo" href="{0}{1}?versionId={2}">)"
            R"(<img loading="lazy" alt="A visitor's photo" src="{0}{1}?versionId={2}"><span>{3} UTC</span></a>)",
            bucketPath, row[0], row[1], row[2]);
    }
    // Without the template the page is the bare list of photos.
    const std::string page = ReadFile(Paths::Content() / "site/album.html").value_or("{photos}");
    return {200, ReplaceAll(page, "{photos}", figures), "text/html; charset=utf-8"};
}

}  // namespace qs
