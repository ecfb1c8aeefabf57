#pragma once

#include "engine/net/NetworkComponent.h"
#include "engine/net/Synced.h"
#include "npc/dialogue/NoticeTypes.h"
#include "npc/registry/NPCData.h"
#include "world/interactables/IInteractable.h"

namespace qs {

class Hoverable;
class NPCProfile;
class Player;
class UIQuestMarker;

/// Carries an NPC's record to the clients, and there dresses it, labels it and makes its small talk. How far
/// a conversation has come is each client's own business.
class NPCDialogueChain : public NetworkComponent, public IInteractable {
public:
    Synced<Shared<NPCData>> nPCData{*this};
    Ref<UIQuestMarker> questMarker;  ///< Quest tasks show and hide it.
    bool inDialogue = false;

    Event<> chainEnded;
    Event<> chainIncrement;
    /// On the server: a staff member has taken its place, or has left it again.
    Event<> OnUserOnlineStarted;
    Event<> OnUserOnlineCanceled;
    /// On a client, once it is dressed.
    Event<> OnNPCLoaded;

    const V2DDB::NPCDialogueChain& Record() const { return *nPCData->_chain; }

    bool ValidateInteractable(CursorInteractionTypes& cursorInteractionType) override;
    void Interact() override;
    SceneObject& GetObject() override { return object(); }
    float InteractionRadiusSqr() override { return talkReachSqr; }

    /// Both start a conversation unless one is running.
    void DialogueChain() { StartConversation(NoticeTypes::CallbackMessage); }
    void DialogueChainLogged() { StartConversation(NoticeTypes::CallbackMessageLogged); }
    void SendDialogueMessage(NoticeTypes type);
    /// True when the line was acknowledged, false when another took its place.
    void DialogueCallback(bool _continue);
    void ResetIndexes();

    // On the server
    /// Fills the payload and places the object, before it is spawned.
    void SetChain(const Shared<V2DDB::NPCDialogueChain>& record);
    void GhostMode(Player& client);
    void GhostModeEnd();

private:
    void OnStart() override;
    void OnStartClient() override;
    void OnStopClient() override;

    void StartConversation(NoticeTypes type);
    std::optional<std::string> NextLine();
    std::optional<std::string> NextFactionLine();
    std::string NextRandomLine();
    /// After the last line the index goes back to 0, and the conversation will end.
    template <class Lines>
    std::string Take(const Lines& lines, std::size_t& index);

    Ref<NPCProfile> _npcProfile;
    Ref<Hoverable> hoverable;
    std::size_t chainGENIndex = 0;
    std::size_t chainRANDIndex = 0;
    std::size_t chainFAIndex = 0;
    std::size_t chainCTIndex = 0;
    std::size_t chainVCIndex = 0;
    std::size_t chainAAIndex = 0;
    int lastRandIndex = 0;
    NoticeTypes _lastType = NoticeTypes::CallbackMessage;
    bool endOfChain = false;
};

}  // namespace qs
