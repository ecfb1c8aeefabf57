/*
 * Gives the view to a quest's target for timeToShow seconds. Track brackets its loop with two
 * calls of TakeOver, which switches the flag, the player's controls, the main canvas and the
 * virtual camera together.
 */
#include "player/camera/QuestCamera.h"

#include "engine/core/Time.h"
#include "foundation/ui/UIMainCanvas.h"
#include "player/avatar/Player.h"
#include "player/camera/VirtualCamera.h"

namespace qs {

void QuestCamera::SetQuestTarget(SceneObject& target) {
    if (!tracking) Run(Track(target));
}

Routine QuestCamera::Track(Ref<SceneObject> target) {
    TakeOver(true);
    for (float left = timeToShow; left > 0; left -= Time::Delta()) {
        // Without a target the tracker keeps its last place while the time still runs out.
        if (target) {
            targetTracker->SetPosition(target->Position());
            // Half a turn, so a target heading 30 degrees gives a tracker heading 210.
            targetTracker->SetRotation(target->Rotation() * Quaternion::Yaw(180));
        }
        co_await NextFrame();
    }
    TakeOver(false);
}

void QuestCamera::TakeOver(bool takenOver) {
    tracking = takenOver;
    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(takenOver, false);
    if (auto* hud = UIMainCanvas::Find()) hud->SetActive(!takenOver);
    virtualCamera->SetEnabled(takenOver);
}

}  // namespace qs
