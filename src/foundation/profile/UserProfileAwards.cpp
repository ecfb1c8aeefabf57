#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/profile/XPManager.h"

namespace qs {

void UserProfile::ClientAddXP(XPEventType type, const std::string& signature, Faction faction) {
    if (RequireClient()) CmdClientAddXP(type, signature, faction);
}

void UserProfile::ClientAddXPValue(int xp, Faction faction, const std::string& questID) {
    if (RequireClient()) CmdClientAddXPValue(xp, faction, questID);
}

void UserProfile::HandleCmdClientAddXP(XPEventType type, const std::string& signature, Faction faction) {
    // Far beyond what the campus can award; without them one client could fill the server's memory.
    constexpr std::size_t mostSignatures = 500;
    constexpr std::size_t longestSignature = 500;
    if (data->XPHistory->signatures.size() >= mostSignatures || signature.size() > longestSignature) return;
    if (!IsOfProvedAccount() || !data->XPHistory->Add(signature)) return;

    Log::Info("{} valid signature [{}]", data->nickname, signature);
    TargetSignatureRecorded(signature);
    if (type != XPEventType::Quest)
        ServerAddXP(AccountManager::titleSettings()->GetXPEventTypeValue(type), faction);
}

void UserProfile::HandleCmdClientAddXPValue(int xp, Faction faction, const std::string& questID) {
    if (!data->XPHistory->Has(questID)) ServerAddXP(xp, faction);
}

void UserProfile::ServerAddXP(int xp, Faction faction) {
    if (!RequireServer() || xp < 1 || !IsOfProvedAccount()) return;
    data->SetXP(std::int64_t(data->xp()) + xp);
    AccountManager::Instance()->AddFactionXP({faction, xp});
    Log::Info("{0} earned [{1}] XP > [{2}]", data->nickname, xp, data->xp());
    AccountManager::Instance()->UpdatePlayerStatistic(xpStatistic, data->xp(), *this);
    RpcAddXP(xp);
}

void UserProfile::ServerAddBalloons(int count) {
    if (!RequireServer() || !IsOfProvedAccount()) return;
    data->balloonsPopped = int(std::min<std::int64_t>(std::int64_t(data->balloonsPopped) + count, INT32_MAX));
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
