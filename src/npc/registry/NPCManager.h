#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/NetworkComponent.h"
#include "npc/registry/NPCData.h"

namespace qs {

class NPCControl;
class NPCDialogueChain;
namespace V2DDB {
class NPCDialogueDB;
}

namespace V2NPC {

/// Knows every NPC. On the server it spawns them, opens the doors to players, and limits how many walk at
/// once.
class NPCManager : public NetworkComponent {
public:
    static inline PeerLocal<Ref<NPCManager>> Instance;
    /// With the NPC's name, on the client of the player who talks to it.
    static inline StaticEvent<const std::string&> OnNPCInteracted;

    /// The names of registered network templates.
    std::string npcTemplate;
    std::string npcDuckTemplate;
    std::string npcGooseTemplate;
    std::string npcGhostTemplate;

    std::vector<Ref<NPCDialogueChain>> activeNPCs;  ///< On a client, they enter and leave it themselves.
    Ref<V2DDB::NPCDialogueDB> nPCDialogueDB;
    int simultaneousWanderers = 5;
    /// The IDs of the NPCs that some quest calls to the player. A player may call only these.
    std::set<std::string> summonable;

    void CreateNPCs();

    // Each gives the first that matches exactly, or null.
    SceneObject* FindNPC(const std::string& name) const;
    SceneObject* FindNPC(int uniqueID) const;
    SceneObject* FindNPCByID(const std::string& id) const;
    SceneObject* FindNPCByEmailAddress(const std::string& email) const;
    NPCDialogueChain* GetRandomNPC() const;

    void InteractWithNPC(const std::string& npcName) { OnNPCInteracted.Raise(npcName); }

    /// Asks for a walking slot. A refusal joins the queue, so slots go out in the order of first asking.
    bool CanNavigate(NPCControl& npc);
    void StopNavigate(NPCControl& npc);
    /// From now on it walks without a slot.
    void AddHighPriorityNav(NPCControl& npc);

private:
    void OnCreate() override { Instance = this; }
    void OnStartServer() override;
    void CreateNPC(const Shared<V2DDB::NPCDialogueChain>& record);
    SceneObject* FindFirst(const std::function<bool(const V2DDB::NPCDialogueChain&)>& matches) const;

    std::deque<Ref<NPCControl>> awaitingNavigation;
    std::vector<Ref<NPCControl>> currentlyNavigating;
    std::vector<Ref<NPCControl>> highPriorityNavigation;
};

}  // namespace V2NPC

using V2NPC::NPCManager;

}  // namespace qs
