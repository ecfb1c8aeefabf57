#pragma once

#include "npc/dialogue/Dialogue.h"
#include "world/interactables/InteractiveCustom.h"

namespace qs {

/// Lets any interactable speak a few lines.
class InteractiveCustom_Dialogue : public InteractiveCustom {
public:
    Dialogue dialogue;
    std::string NPCName;
    bool inConversation = false;

    bool Interact() override;

private:
    void ResetInteraction() override { overrideCursorInteraction = CursorInteractionTypes::Talk; }
    void ShowDialogue(bool goOn);
};

}  // namespace qs
