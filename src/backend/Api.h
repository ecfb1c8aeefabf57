#pragma once

#include "backend/Accounts.h"
#include "backend/Allowance.h"
#include "backend/Answer.h"
#include "backend/TitleStore.h"
#include "engine/web/Http.h"

namespace qs {

/// The session token or the server key that a request shows; empty for none.
std::string BearerOf(const HttpRequest& request);

/// Carries out the calls of Calls.h: checks who is calling, reads the call, and writes its answer.
class Api {
public:
    Api(Database& database, Accounts& accounts, TitleStore& title, std::string serverKey,
        std::string titleId);

    /// `address` is the caller's.
    Answer Handle(const std::string& callName, const HttpRequest& request, const std::string& address);

private:
    struct Caller {
        bool isServer = false;
        std::string playerId;
        std::string address;

        void RequireAccessTo(const std::string& account) const;
    };

    template <class Call, class Function>
    void Offer(Function function);

    Caller Identify(const HttpRequest& request, calls::Access access) const;
    void OfferAccountCalls();
    void OfferDataCalls();
    void OfferReportCalls();

    std::optional<std::string> StoredProfile(const std::string& playerId) const;
    void StoreProfile(const std::string& playerId, const std::string& profile) const;

    Database& database_;
    Accounts& accounts_;
    TitleStore& title_;
    const std::string serverKey_;
    const std::string titleId_;
    std::map<std::string, std::function<Json(const HttpRequest&, const std::string&)>> calls_;

    // What a player's token may write, in an account's allowance. The game sends its analytics every 70 s,
    // one event for each place, NPC, item, tool and faculty of the while, and logs in and dials a server once
    // a visit.
    Allowance analytics_{600, 600};
    Allowance scripts_{30, 600};
};

}  // namespace qs
