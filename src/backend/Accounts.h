#pragma once

#include <atomic>
#include <map>

#include "backend/Allowance.h"
#include "backend/Calls.h"
#include "backend/Database.h"
#include "engine/core/DateTime.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

/// Logins, session tokens, display names and join tickets. A refused operation throws Refusal.
class Accounts {
public:
    /// `npcSheet` is the sharing link of the NPC sheet, whose lecturers' names no visitor may take.
    Accounts(Database& database, std::string sessionKey, std::string npcSheet, int newAccountsPerHour)
        : database_(database),
          sessionKey_(std::move(sessionKey)),
          npcSheet_(std::move(npcSheet)),
          newAccounts_(newAccountsPerHour, 3600) {}

    /// `address` is the caller's, which may make only so many new accounts in an hour.
    calls::Login LoginWithDevice(const calls::LoginWithDevice& call, const std::string& address);
    calls::Login LoginWithEmail(const calls::LoginWithEmail& call);

    /// For an address that already has an account, this sets its password.
    void AddStaff(const std::string& email, const std::string& password);

    /// The player's ID. A token is signed rather than stored, so it outlasts a restart.
    std::optional<std::string> HolderOf(const std::string& sessionToken) const;

    std::string FindByDisplayName(const std::string& name);
    void SetDisplayName(const std::string& playerId, const std::string& name);

    /// Staff log in with an e-mail address.
    bool IsStaff(const std::string& playerId);

    /// Refuses a profile of the player whose name or faculty others may not be shown, as the game server
    /// refuses them: a name that the name rules refuse, that another account has as its display name, or
    /// (unless the player is staff) that a lecturer has; a faculty that the account may not have. A name that
    /// was stored already is not looked at again.
    void RequireFitIdentity(const std::string& playerId, const ProfileData& sent,
                            const Shared<ProfileData>& stored);
    /// The name part of the above, for any name that the player has not had already.
    void RequireFitName(const std::string& playerId, const std::string& name);

    std::string CreateTicket(const std::string& playerId);
    calls::TicketHolder RedeemTicket(const std::string& ticket);

private:
    struct Failures {
        int count = 0;
        DateTime barredUntil;
    };
    struct Ticket {
        std::string playerId;
        DateTime expiry;
    };

    calls::Login StartSession(const std::string& playerId, bool newlyCreated) const;
    std::string Sign(const std::string& claim) const;

    Database& database_;
    const std::string sessionKey_;
    const std::string npcSheet_;

    /// Also lets only one password be hashed at a time, at 64 MB each.
    std::mutex passwordMutex_;
    /// Logins that wait for it or hash; bounded, so that a flood of them leaves the other calls their
    /// threads.
    std::atomic<int> passwordLogins_ = 0;
    std::map<std::string, Failures> failures_;

    Allowance newAccounts_;
    Allowance ticketsOfAccount_{10, 60};  // A client asks for one each time it dials a server.

    std::mutex ticketMutex_;
    std::map<std::string, Ticket> tickets_;
};

}  // namespace qs
