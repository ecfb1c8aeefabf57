/*
 * Spawns the server's NPCs from the sheet's records, finds them again by name, number, ID or email
 * address, and rations how many may wander at once. Spawning waits for the sheet if it has not
 * been parsed yet, and marks the server ready at its end. Lookups go through the list that
 * spawning fills. Wanderers ask repeatedly for leave to walk and hand it back when they stop.
 */
#include "npc/registry/NPCManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/Bytes.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkServer.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/util/Dates.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCDialogueDB.h"

namespace qs::V2NPC {

namespace {

// Compares by identity: the list holds references, and each is projected to its pointer first.
bool Holds(const auto& list, const NPCControl& npc) {
    return std::ranges::find(list, &npc, &Ref<NPCControl>::Get) != list.end();
}

}  // namespace

// The sheet may be parsed before or after this runs. If it is already there, its event has passed
// and waiting for it would spawn nobody.
void NPCManager::OnStartServer() {
    nPCDialogueDB = object().Get<NPCDialogueDB>();
    if (nPCDialogueDB->gotDB) {
        CreateNPCs();
    } else {
        Listen(NPCDialogueDB::OnDialogueUpdated, &NPCManager::CreateNPCs);
    }
}

void NPCManager::CreateNPCs() {
    for (const auto& record : nPCDialogueDB->NPCDialogueChains) {
        if (!record->npcEnabled) continue;
        // Each record is handled on its own, so one that cannot be sent costs only that NPC and
        // the loop goes on.
        Guarded("Spawning an NPC", nullptr, [&] {
            try {
                CreateNPC(record);
            } catch (const WireError& error) {  // A fault of the sheet's, such as a line too long to send.
                Log::Warning("NPC sheet row {} is left out: {}", record->uniqueID, error.what());
            }
        });
    }
    Log::Info("{0} All NPCs Spawned. Server Ready.", CollegeTimeText());
    // Comes last, once each enabled record has been tried; those left out do not hold it back.
    QSNetworkManager::serverReady = true;
}

// The names duck, goose and ghost, in whatever case, choose their own template and a fixed object
// name: "Duck" becomes "[DUCK]". All other names use the common template and keep their spelling
// after "[NPC] ".
void NPCManager::CreateNPC(const Shared<V2DDB::NPCDialogueChain>& record) {
    struct Character {
        const std::string& templateName;
        const char* objectName;
    };
    const std::string& name = record->npcName;
    const std::map<std::string, Character> characters{{"duck", {npcDuckTemplate, "[DUCK]"}},
                                                      {"goose", {npcGooseTemplate, "[GOOSE]"}},
                                                      {"ghost", {npcGhostTemplate, "[GHOST]"}}};
    const auto character = characters.find(ToLower(name));
    const bool isPerson = character == characters.end();

    SceneObject& npc = Network::Create(isPerson ? npcTemplate : character->second.templateName);
    npc.name = isPerson ? "[NPC] " + name : character->second.objectName;
    auto& chain = npc.Get<NPCDialogueChain>();
    // Record and wandering are set before Spawn, so the NPC already has them when it enters the
    // network.
    chain.SetChain(record);
    npc.Get<NPCControl>().shouldWander = record->shouldWander;
    Service<NetworkServer>().Spawn(npc);
    // Reached only if nothing above has thrown, so a record that failed is not found by the
    // lookups.
    activeNPCs.emplace_back(chain);
    Log::Info("Spawning NPC: {0} | desired: {1} actual: {2}", name, record->positionOverride.ToText(),
              npc.Position().ToText());
}

// Searches in the order of spawning and returns the first match, so of two NPCs with the same name
// the one higher in the sheet is found. NPCs that are gone are skipped; null means no match.
SceneObject* NPCManager::FindFirst(const std::function<bool(const V2DDB::NPCDialogueChain&)>& matches) const {
    for (const auto& npc : activeNPCs) {
        if (npc && matches(npc->Record())) return &npc->object();
    }
    return nullptr;
}

SceneObject* NPCManager::FindNPC(const std::string& name) const {
    return FindFirst([&](const auto& record) { return record.npcName == name; });
}

SceneObject* NPCManager::FindNPC(int uniqueID) const {
    return FindFirst([&](const auto& record) { return record.uniqueID == uniqueID; });
}

SceneObject* NPCManager::FindNPCByID(const std::string& id) const {
    return FindFirst([&](const auto& record) { return record.npcID == id; });
}

SceneObject* NPCManager::FindNPCByEmailAddress(const std::string& email) const {
    return FindFirst([&](const auto& record) { return record.emailAddress == email; });
}

NPCDialogueChain* NPCManager::GetRandomNPC() const {
    return activeNPCs.empty() ? nullptr : Random::Pick(activeNPCs).Get();
}

// Has to be called again until it returns true. With a limit of two and two walking, a third NPC
// is queued and refused; once one of them stops, its next call finds it at the front with 1 < 2
// and lets it go. Even with room to spare, the first call only queues. High priority passes both
// the queue and the limit.
bool NPCManager::CanNavigate(NPCControl& npc) {
    if (Holds(highPriorityNavigation, npc)) return true;

    const auto isGone = [](const Ref<NPCControl>& other) { return !other; };
    // Without this, an NPC that is gone would block the queue from its front, or occupy a
    // wanderer's place for good.
    std::erase_if(awaitingNavigation, isGone);
    std::erase_if(currentlyNavigating, isGone);

    const bool isNext = !awaitingNavigation.empty() && awaitingNavigation.front() == &npc;
    if (isNext && int(currentlyNavigating.size()) < simultaneousWanderers) {
        awaitingNavigation.pop_front();
        currentlyNavigating.emplace_back(npc);
        return true;
    }
    // Asking repeatedly keeps the one place in the queue and does not add more.
    if (!Holds(awaitingNavigation, npc)) awaitingNavigation.emplace_back(npc);
    return false;
}

// Frees the place for the next in the queue, so it must follow each granted walk. For an NPC that
// holds none it does nothing.
void NPCManager::StopNavigate(NPCControl& npc) {
    std::erase_if(currentlyNavigating, [&](const Ref<NPCControl>& other) { return other == &npc; });
}

// These NPCs are not entered in currentlyNavigating, so they take no place from the ordinary
// wanderers.
void NPCManager::AddHighPriorityNav(NPCControl& npc) { highPriorityNavigation.emplace_back(npc); }

}  // namespace qs::V2NPC
