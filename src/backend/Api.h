#pragma once

#include "backend/Accounts.h"
#include "backend/Answer.h"
#include "backend/TitleStore.h"
#include "engine/web/Http.h"

namespace qs {

/// Carries out the calls of Calls.h: checks who is calling, reads the call, and writes its answer.
class Api {
public:
    Api(Database& database, Accounts& accounts, TitleStore& title, std::string serverKey,
        std::string titleId);

    Answer Handle(const std::string& callName, const HttpRequest& request) const;

private:
    struct Caller {
        bool isServer = false;
        std::string playerId;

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
    std::map<std::string, std::function<Json(const HttpRequest&)>> calls_;
};

}  // namespace qs
