#pragma once

#include <map>
#include <set>

#include "engine/core/Component.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

/// On the server, beside the account manager: the one record of what each account has been paid. It starts
/// from what the backend had stored when the account was proved, is shared by every session of the account,
/// and outlasts them; each change is taken to the backend until it has arrived. Clients' words do not reach
/// it.
class AwardLedger : public Component {
public:
    /// At each proof of an account, with the profile that the backend had stored for it (empty for none).
    void Begin(const std::string& playerId, const std::string& storedProfile);

    /// The profile stored when the account was last proved; null when there was none.
    Shared<ProfileData> Stored(const std::string& playerId) const;

    bool HasSigned(const std::string& playerId, const std::string& signature) const;
    /// False when the signature was there already.
    bool Sign(const std::string& playerId, const std::string& signature);

    /// The new totals. A total too large for the profile stops at its limit.
    int AddXP(const std::string& playerId, int xp);
    int AddBalloons(const std::string& playerId, int count);

    /// Puts the account's XP (with its level, by this server's title settings), balloons and signatures
    /// into a profile.
    void CopyAwardsInto(const std::string& playerId, ProfileData& profile) const;

private:
    struct Account {
        Shared<ProfileData> stored;
        int XP = 0;
        int balloonsPopped = 0;
        std::vector<MaybeText> signatures;
        std::set<std::string, std::less<>> signedAlready;
        int changes = 0;  ///< Counts changes, so that a write knows whether it was the last.
        bool underWay = false;
    };

    void OnCreate() override;
    void OnStart() override;

    Account& Of(const std::string& playerId);
    void Changed(const std::string& playerId, Account& account);
    Routine KeepStoring();
    void Store(const std::string& playerId, Account& account);

    std::map<std::string, Account> accounts_;
    std::set<std::string> unstored_;
};

}  // namespace qs
