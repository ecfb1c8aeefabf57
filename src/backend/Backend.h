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

    /// The request's `url` is its path and query; `peer` is the address that it came from. Safe on any
    /// thread.
    Answer Handle(const HttpRequest& request, const std::vector<FormField>& form = {},
                  const std::string& peer = "");

    const Secrets secrets;
    Database database;
    Accounts accounts;
    TitleStore title;

private:
    /// The client's address: the peer's, or the one that a proxy of the settings names.
    std::string AddressOf(const HttpRequest& request, const std::string& peer) const;

    const std::string proxy_;
    const std::string bucketPath_;
    Api api_;
    PhotoBucket photos_;
};

}  // namespace qs
