#pragma once

#include "backend/Allowance.h"
#include "backend/Answer.h"
#include "backend/Database.h"
#include "engine/web/Signature.h"

namespace qs {

/// Stands in for an S3 bucket with versioning, and for the website's album page and upload form.
class PhotoBucket {
public:
    static constexpr std::size_t largestPhoto = 8 << 20;

    PhotoBucket(Database& database, Signer signer) : database_(database), signer_(std::move(signer)) {}

    /// Keeps every upload, also one whose key is taken.
    Answer Put(const std::string& key, const HttpRequest& request);
    /// The website's form, which takes a photo only from a logged-in player (`poster`), so many in a while.
    Answer PostForm(const std::vector<FormField>& form, const std::optional<std::string>& poster);

    /// The newest of that key, unless a version is named.
    Answer Get(const std::string& key, std::optional<int> version);

    /// `bucketPath` is where this bucket's keys are served, such as "/qssnapshots/".
    Answer AlbumPage(const std::string& bucketPath);

private:
    Answer Store(const std::string& key, const std::string& bytes);

    Database& database_;
    const Signer signer_;
    /// A photo takes a countdown of three seconds, and a look at the result.
    Allowance postsOfPlayer_{30, 600};
};

}  // namespace qs
