#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "npc/dialogue/Dialogue.h"

namespace qs {

/// Opens a dialogue on the dialogue display, and turns the way it ends into scene events.
class DialogueInteract : public Component {
public:
    struct DialogueEventOption {
        DialogueObject* dialogueObject = nullptr;  ///< One without segments, which a choice leads to.
        Event<> OnOptionSelected;
    };

    /// With the dialogue, the speaker's name and the completion.
    static inline StaticEvent<DialogueObject&, const std::string&, Callback<>> OnDialogueInteract;

    Event<> OnDialogueComplete;
    DialogueObject* dialogueObject = nullptr;
    std::string dialogueName;
    std::vector<DialogueEventOption> dialogueEventOptions;

    void Interact();
    void DialogueComplete();
    void SelectedOption(DialogueObject* selected);
};

}  // namespace qs
