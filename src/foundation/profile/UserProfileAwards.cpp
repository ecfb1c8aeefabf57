#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/AwardLedger.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/profile/XPManager.h"
#include "player/avatar/Player.h"

namespace qs {
namespace {

/// Enough of what a client sent to recognise it in the log.
std::string Shown(const std::string& text) {
    constexpr int longestShown = 100;
    return TextPrefix(text, longestShown);
}

/// Whether the claimer has lately stood within reach of one of the places, where any are known.
bool ClaimerReaches(const Player* claimer, const std::vector<AwardPlace>& places) {
    if (places.empty()) return true;
    if (!claimer) return false;
    const auto near = [claimer](const AwardPlace& place) {
        return claimer->HasBeenNear(place.position, place.reach, AwardCatalogue::claimWindow, place.what);
    };
    return std::ranges::any_of(places, near);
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

void UserProfile::HandleCmdClientAddXP(XPEventType type, const std::string& id, Faction) {
    if (!IsOfProvedAccount()) return;
    const AwardCatalogue& catalogue = Service<AwardCatalogue>();
    if (!catalogue.Gives(type, id)) {
        return Log::Warning("[{}] reported an award that the campus does not give: {} [{}]", backendID(),
                            int(type), Shown(id));
    }
    if (HasBeenPaid(type, id) || !ClaimerReaches(player.Get(), catalogue.PlacesOf(type, id))) return;
    const std::string signature = AwardSignature(type, id);
    if (!Ledger().Sign(backendID(), signature)) return;

    data->XPHistory->Add(signature);
    Log::Info("{} valid signature [{}]", data->nickname, signature);
    TargetSignatureRecorded(signature);
    if (type != XPEventType::Quest)
        ServerAddXP(AccountManager::titleSettings()->GetXPEventTypeValue(type), data->faction);
}

bool UserProfile::HasBeenPaid(XPEventType type, const std::string& id) {
    return Ledger().HasSigned(backendID(), AwardSignature(type, id)) ||
           Ledger().HasSigned(backendID(), FormerSignature(type, id));
}

/// Each XP reward of a quest pays once until the quest itself is signed: to the quest's faculty, or to the
/// player's own for a quest of the whole college, as the campus tells visitors. Where a step's NPC gives the
/// reward, the claimer stands by that NPC.
void UserProfile::HandleCmdClientAddXPValue(int xp, Faction, const std::string& questID) {
    if (!IsOfProvedAccount()) return;
    const AwardCatalogue& catalogue = Service<AwardCatalogue>();
    const AwardCatalogue::Quest* quest = catalogue.FindQuest(questID);
    const bool offered = quest && std::ranges::count(quest->xpRewards, xp) > 0;
    if (!offered) {
        return Log::Warning("[{}] reported a reward of {} XP that no quest '{}' gives", backendID(), xp,
                            Shown(questID));
    }
    if (HasBeenPaid(XPEventType::Quest, questID)) return;
    const auto unfinished = [this](const std::string& id) { return !HasBeenPaid(XPEventType::Quest, id); };
    if (std::ranges::any_of(quest->prerequisites, unfinished)) {
        return Log::Info("[{}] claimed a reward of '{}' before finishing its quests", backendID(),
                         Shown(questID));
    }
    for (std::size_t index = 0; index < quest->xpRewards.size(); ++index) {
        const std::string signature = RewardSignature(questID, index);
        if (quest->xpRewards[index] != xp || Ledger().HasSigned(backendID(), signature)) continue;
        if (!ClaimerReaches(player.Get(), catalogue.PlacesOfReward(*quest, index))) continue;
        Ledger().Sign(backendID(), signature);
        data->XPHistory->Add(signature);
        TargetSignatureRecorded(signature);
        const bool ofTheCollege = quest->faculty == Faction::general;
        return ServerAddXP(quest->xpRewards[index], ofTheCollege ? data->faction : quest->faculty);
    }
}

void UserProfile::ServerAddXP(int xp, Faction faction) {
    if (!RequireServer() || xp < 1 || !IsOfProvedAccount()) return;
    data->SetXP(Ledger().AddXP(backendID(), xp));
    AccountManager::Instance()->AddFactionXP({faction, xp});
    Log::Info("{0} earned [{1}] XP > [{2}]", data->nickname, xp, data->xp());
    AccountManager::Instance()->UpdatePlayerStatistic(xpStatistic, data->xp(), *this);
    RpcAddXP(xp);
}

void UserProfile::ServerAddBalloons(int count) {
    if (!RequireServer() || count < 1 || !IsOfProvedAccount()) return;
    data->balloonsPopped = Ledger().AddBalloons(backendID(), count);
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
