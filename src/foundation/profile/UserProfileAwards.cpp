#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/AwardLedger.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/profile/XPManager.h"

namespace qs {
namespace {

/// Enough of what a client sent to recognise it in the log.
std::string Shown(const std::string& text) {
    constexpr int longestShown = 100;
    return TextPrefix(text, longestShown);
}

}  // namespace

void UserProfile::ClientAddXP(XPEventType type, const std::string& signature, Faction faction) {
    if (RequireClient()) CmdClientAddXP(type, signature, faction);
}

void UserProfile::ClientAddXPValue(int xp, Faction faction, const std::string& questID) {
    if (RequireClient()) CmdClientAddXPValue(xp, faction, questID);
}

// The server pays from what it loaded and what it has recorded: the faction and the amounts that a client
// reports are its word alone, and are not read.

void UserProfile::HandleCmdClientAddXP(XPEventType type, const std::string& signature, Faction) {
    if (!IsOfProvedAccount()) return;
    if (!Service<AwardCatalogue>().Gives(type, signature)) {
        return Log::Warning("[{}] reported an award that the campus does not give: {} [{}]", backendID(),
                            int(type), Shown(signature));
    }
    if (!Ledger().Sign(ProvedID(), signature)) return;

    data->XPHistory->Add(signature);
    Log::Info("{} valid signature [{}]", data->nickname, signature);
    TargetSignatureRecorded(signature);
    if (type != XPEventType::Quest)
        ServerAddXP(AccountManager::titleSettings()->GetXPEventTypeValue(type), data->faction);
}

/// Each XP reward of a quest pays once until the quest itself is signed: to the quest's faculty, or to the
/// player's own for a quest of the whole college, as the campus tells visitors.
void UserProfile::HandleCmdClientAddXPValue(int xp, Faction, const std::string& questID) {
    if (!IsOfProvedAccount()) return;
    const AwardCatalogue::Quest* quest = Service<AwardCatalogue>().FindQuest(questID);
    const bool offered = quest && std::ranges::count(quest->xpRewards, xp) > 0;
    if (!offered) {
        return Log::Warning("[{}] reported a reward of {} XP that no quest '{}' gives", backendID(), xp,
                            Shown(questID));
    }
    if (Ledger().HasSigned(ProvedID(), questID)) return;
    for (std::size_t index = 0; index < quest->xpRewards.size(); ++index) {
        const std::string signature = RewardSignature(questID, index);
        if (quest->xpRewards[index] != xp || !Ledger().Sign(ProvedID(), signature)) continue;
        data->XPHistory->Add(signature);
        TargetSignatureRecorded(signature);
        const bool ofTheCollege = quest->faculty == Faction::general;
        return ServerAddXP(quest->xpRewards[index], ofTheCollege ? data->faction : quest->faculty);
    }
}

void UserProfile::ServerAddXP(int xp, Faction faction) {
    if (!RequireServer() || xp < 1 || !IsOfProvedAccount()) return;
    data->SetXP(Ledger().AddXP(ProvedID(), xp));
    AccountManager::Instance()->AddFactionXP({faction, xp});
    Log::Info("{0} earned [{1}] XP > [{2}]", data->nickname, xp, data->xp());
    AccountManager::Instance()->UpdatePlayerStatistic(xpStatistic, data->xp(), *this);
    RpcAddXP(xp);
}

void UserProfile::ServerAddBalloons(int count) {
    if (!RequireServer() || count < 1 || !IsOfProvedAccount()) return;
    data->balloonsPopped = Ledger().AddBalloons(ProvedID(), count);
    Log::Info("{0} popped a balloon [{1}] total is > [{2}]", data->nickname, count, data->balloonsPopped);
    AccountManager::Instance()->UpdatePlayerStatistic(balloonsStatistic, data->balloonsPopped, *this);
    TargetBalloonsCounted(data->balloonsPopped);
}

void UserProfile::HandleRpcAddXP(int xp) {
    data->SetXP(std::int64_t(data->xp()) + xp);
    if (IsLocalPlayer()) Log::Info("XP earned for activity [{0}] >> [{1}]", xp, data->xp());

    constexpr int leastShown = 10;
    if (xp < leastShown) return;
    if (IsLocalPlayer()) XPManager::Instance()->XPEarned(float(xp));
    XPManager::Instance()->XPEarnedParticles(object());
}

void UserProfile::HandleTargetSignatureRecorded(const std::string& signature) {
    data->XPHistory->Add(signature);
}

void UserProfile::HandleTargetBalloonsCounted(int total) { data->balloonsPopped = total; }

}  // namespace qs
