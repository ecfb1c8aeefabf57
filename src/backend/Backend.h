#pragma once

#include "backend/Api.h"
#include "backend/PhotoBucket.h"
#include "backend/Secrets.h"

namespace qs {

/// The whole service, without its socket: HttpService puts it on the network, and tests call it directly.
class Backend {
public:
    /// Keeps its database and its secrets in `var`.
    Backend(const Settings& settings, const std::filesystem::path& var);

    /// The request's `url` is its path and query. Safe on any thread.
    Answer Handle(const HttpRequest& request, const std::vector<FormField>& form = {});

    const Secrets secrets;
    Database database;
    Accounts accounts;
    TitleStore title;

private:
    const std::string bucketPath_;
    Api api_;
    PhotoBucket photos_;
};

}  // namespace qs
