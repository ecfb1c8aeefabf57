/*
 * Speaks the dialogue's lines one by one, each acknowledgement calling ShowDialogue again for the
 * next.
 */
#include "npc/dialogue/InteractiveCustom_Dialogue.h"

#include "npc/dialogue/NoticeManager.h"
#include "player/avatar/Player.h"

namespace qs {

bool InteractiveCustom_Dialogue::Interact() {
    if (inConversation) return false;
    dialogue.Reset();
    inConversation = true;
    Log::Info("[InteractiveCustom_Dialogue] Interact");
    ShowDialogue(true);
    return true;
}

// With two lines this runs three times: two speak, and the third finds none left and ends the
// conversation. False ends it at once.
void InteractiveCustom_Dialogue::ShowDialogue(bool goOn) {
    if (goOn) {
        PlayLecturerVoice(object());
        if (std::string line; dialogue.Next(line)) {
            NoticeManager::Instance()->SpeakLine(
                line, NPCName, {*this, &InteractiveCustom_Dialogue::ShowDialogue}, object());
            return;
        }
    }
    dialogue.Reset();
    inConversation = false;
    if (Player::localPlayer) Player::localPlayer->DeactivateMouseForGamepad();
}

}  // namespace qs
