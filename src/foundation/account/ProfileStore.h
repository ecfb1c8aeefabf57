#pragma once

#include <map>

#include "engine/core/System.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

/// Keeps the backend's copy of this client's profile up to date. Reached as `Service<ProfileStore>()`.
///
/// Once a second it compares the profile with what was last stored, so no change can be forgotten, whoever
/// made it. An account has one write under way at a time; what failed goes with the next. It outlives scenes
/// and sign-ins, so an earlier account's last changes still arrive.
class ProfileStore : public System {
public:
    static constexpr const char* key = "UserProfile";

    ProfileStore();

    /// Watches the profile just loaded for the account that is logged in, and gives it back; or, when this
    /// client holds changes of that account that are not stored yet, the profile that has them. A `mended`
    /// one differs from what the backend holds, and is written back.
    Shared<ProfileData> Adopt(const std::string& playerID, const Shared<ProfileData>& loaded,
                              bool mended = false);

    /// Watches another profile in the place of one that it watches.
    void Replace(const Shared<ProfileData>& old, const Shared<ProfileData>& fresh);

    /// Does not wait for the next look.
    void SaveSoon() { nextLook_ = 0; }

private:
    struct Watched {
        Shared<ProfileData> profile;
        std::string sessionToken;
        std::string storedText;
        bool writing = false;
        bool failing = false;

        bool IsStored() const;
    };

    void Send() override;
    void Write(const std::string& playerID, Watched& watched);

    std::map<std::string, Watched> accounts_;
    double nextLook_ = 0;
};

}  // namespace qs
