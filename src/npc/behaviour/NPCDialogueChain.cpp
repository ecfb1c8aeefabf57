/*
 * Leads an NPC's small talk on the client, from the record that SetChain puts into the synced
 * payload on the server. StartConversation shows the first line as a notice, whose answer returns
 * through DialogueCallback and brings the next, until endOfChain closes the talk. NextLine picks
 * the list to read from, and each list has an index that keeps its place. On the server, GhostMode
 * and GhostModeEnd turn a staff member's coming and going into events, on which NPCControl hides
 * or shows the NPC.
 */
#include "npc/behaviour/NPCDialogueChain.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/util/ExtensionMethods.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/registry/NPCManager.h"
#include "npc/registry/NPCProfile.h"
#include "player/avatar/Player.h"
#include "player/camera/Hoverable.h"
#include "player/wardrobe/Wardrobe.h"
#include "world/LocalPlayer.h"

namespace qs {

namespace {

/// False, changing nothing, unless the text is eleven whole numbers.
bool ReadLook(const std::string& text, ProfileData& profile) {
    std::vector<int> values;
    for (const std::string& part : Split(text, ',')) {
        const auto value = ParseInt(part);
        if (!value) return false;
        values.push_back(*value);
    }
    if (values.size() != 11) return false;

    // The place in the text alone decides which field a number fills, so reordering these lines
    // would change the look of every NPC whose record sets one.
    profile.skinColourIndex = values[0];
    profile.hairColourIndex = values[1];
    profile.shirtPantsIndex = values[2];
    profile.hatPrefabIndex = values[3];
    profile.hairPrefabIndex = values[4];
    profile.beardPrefabIndex = values[5];
    profile.stachePrefabIndex = values[6];
    profile.accessoriesPrefabIndex = values[7];
    profile.bodyShapeFull = float(values[8]);
    profile.bodyShapeCurved = float(values[9]);
    profile.bodyShapeSlim = float(values[10]);
    return true;
}

}  // namespace

void NPCDialogueChain::SetChain(const Shared<V2DDB::NPCDialogueChain>& record) {
    const auto profile = Shared<ProfileData>::New();
    profile->faction = Faction::general;
    profile->nickname = record->npcName;
    // The payload shares this profile, so the look that ReadLook writes further down still reaches
    // it.
    nPCData = Shared<NPCData>::New(NPCData{profile, record});

    // A position of zero means no override, and the rotation is then ignored as well.
    if (record->positionOverride.Length() > 0.00001F) {
        object().SetPosition(record->positionOverride);
        object().SetRotation(Quaternion::Yaw(record->rotationOverride));
    }
    const std::string& look = record->wardrobeOverride;
    if (!look.empty() && !ReadLook(look, *profile)) {
        Log::Warning("NPC sheet row {}: the look '{}' is not 11 whole numbers, and is left out",
                     record->uniqueID, look);
    }
}

void NPCDialogueChain::OnStart() {
    _npcProfile = object().Get<NPCProfile>();
    hoverable = object().Get<Hoverable>();
    if (_npcProfile->_npcType == NPCProfile::NPCType::Tobble && !QSNetworkManager::dedicatedServer) {
        Wardrobe::localPlayerWardrobe->UpdateForeignCharacter(nPCData->_profile, _npcProfile->_mesh, false,
                                                              true);
        OnNPCLoaded.Raise();
    }
    hoverable->SetDetails(Record().npcName, Record().npcDescription);
}

void NPCDialogueChain::OnStartClient() { NPCManager::Instance->activeNPCs.emplace_back(this); }

void NPCDialogueChain::OnStopClient() {
    // The manager may already be gone when the client stops.
    if (!NPCManager::Instance) return;
    std::erase_if(NPCManager::Instance->activeNPCs, [&](const auto& npc) { return !npc || npc == this; });
}

bool NPCDialogueChain::ValidateInteractable(CursorInteractionTypes& cursorInteractionType) {
    cursorInteractionType = CursorInteractionTypes::Talk;
    return true;
}

void NPCDialogueChain::Interact() {
    // The manager is told of each interaction, even when a conversation is running and
    // DialogueChain therefore does nothing.
    NPCManager::Instance->InteractWithNPC(nPCData->_profile->nickname);
    DialogueChain();
}

void NPCDialogueChain::StartConversation(NoticeTypes type) {
    if (inDialogue) return;
    // A flag left standing would close the conversation before its first line.
    endOfChain = false;
    inDialogue = true;
    SendDialogueMessage(type);
}

void NPCDialogueChain::SendDialogueMessage(NoticeTypes type) {
    // Take sets the flag while handing out the last line, so the end comes one call later, when
    // that line has been answered. With two lines, the first answer brings the second line and the
    // second answer raises chainEnded.
    if (endOfChain) {
        endOfChain = false;
        inDialogue = false;
        chainEnded.Raise();
        return;
    }
    const auto line = NextLine();
    // With nothing to say the conversation closes quietly: chainEnded is not raised.
    if (!line) {
        inDialogue = false;
        return;
    }
    _lastType = type;
    std::string text;
    std::string link;
    if (!ExtensionMethods::FindHyperlink(*line, text, link, true)) text = *line;
    NoticeManager::Instance()->SpawnCallbackNotice(type, text, Record().npcName,
                                                   {*this, &NPCDialogueChain::DialogueCallback}, object(),
                                                   link, Record().introURL);
    PlayLecturerVoice(object());
}

void NPCDialogueChain::DialogueCallback(bool _continue) {
    // A line that was displaced ends the talk by the usual way, so chainEnded is raised here too.
    // With the indexes reset, the next talk begins from the top, introduction included.
    if (!_continue) {
        ResetIndexes();
        endOfChain = true;
    }
    SendDialogueMessage(_lastType);
}

void NPCDialogueChain::ResetIndexes() {
    chainGENIndex = chainRANDIndex = 0;
    chainFAIndex = chainCTIndex = chainVCIndex = chainAAIndex = 0;
}

template <class Lines>
std::string NPCDialogueChain::Take(const Lines& lines, std::size_t& index) {
    // A copy, because NextRandomLine passes a temporary list. An empty list throws here, so
    // callers have to rule it out.
    std::string line = lines.at(index);
    chainIncrement.Raise();
    // In a list of three, the line at index 2 raises the index to 3, which sets the flag and takes
    // the index back to 0.
    endOfChain = ++index == lines.size();
    if (endOfChain) index = 0;
    return line;
}

std::optional<std::string> NPCDialogueChain::NextLine() {
    const auto& record = Record();
    // An index parked at the list's size fails this test, which sends later conversations to the
    // lists below until ResetIndexes sets it to 0 again.
    if (record.gotGenChain && chainGENIndex < record.npcChainGEN.size()) {
        std::string line = Take(record.npcChainGEN, chainGENIndex);
        // An NPC with more to say introduces itself only once.
        if (endOfChain && (record.gotRandChain || record.gotFactionChain))
            chainGENIndex = record.npcChainGEN.size();
        return line;
    }
    // Faculty lines take precedence: an NPC that has both kinds never reaches its random ones,
    // even when this player's faculty has no line.
    if (record.gotFactionChain) return NextFactionLine();
    if (record.gotRandChain) return NextRandomLine();
    return {};
}

std::optional<std::string> NPCDialogueChain::NextFactionLine() {
    const auto take = [&](const auto& lines, std::size_t& index) {
        return lines.empty() ? std::nullopt : std::optional(Take(lines, index));
    };
    switch (LocalFaction()) {
        case Faction::creativeTech: return take(Record().npcChainCT, chainCTIndex);
        case Faction::filmArts: return take(Record().npcChainFA, chainFAIndex);
        case Faction::visualCommunication: return take(Record().npcChainVC, chainVCIndex);
        case Faction::animationArts: return take(Record().npcChainAA, chainAAIndex);
        // A player outside the four faculties gets no line, and SendDialogueMessage closes the
        // conversation.
        default: return {};
    }
}

std::string NPCDialogueChain::NextRandomLine() {
    const auto& alternatives = Record().npcChainRAND;
    // The first alternative takes turns with one of the others.
    if (alternatives.size() >= 2 && chainRANDIndex == 0) {
        // Chosen only at index 0, so an alternative once begun is told to its end. The index
        // starts at 0, so the first talk takes one of the others; with three alternatives the
        // order may be 2, 0, 1, 0.
        lastRandIndex = lastRandIndex != 0 ? 0 : Random::Int(1, int(alternatives.size()));
    }
    // One alternative holds several lines parted by bars: "Hello|Goodbye" makes two notices. It is
    // split anew for each line, while chainRANDIndex remembers how far the talk has come.
    return Take(Split(alternatives.at(std::size_t(lastRandIndex)), '|'), chainRANDIndex);
}

void NPCDialogueChain::GhostMode(Player& client) {
    Log::Info("Staff login. NPC [{}] going ghost.", Record().npcName.c_str());
    // The profile reaches the server again at each sign-in and reload: one ending for each take-over.
    client.OnStaffUserEnded.Leave(*this);
    client.OnStaffUserEnded.Join(*this, [this, &client] {
        // Leaving at once makes this handler good for a single ending; the next GhostMode joins it
        // again.
        client.OnStaffUserEnded.Leave(*this);
        GhostModeEnd();
    });
    OnUserOnlineStarted.Raise();
}

void NPCDialogueChain::GhostModeEnd() {
    Log::Info("Staff ghost [{}] ended", Record().npcName.c_str());
    OnUserOnlineCanceled.Raise();
}

}  // namespace qs
