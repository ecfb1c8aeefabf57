/*
 * Shows or hides the marker and sets the animator flag of one faction, remembered in lastBool so
 * that the next call can clear it.
 */
#include "npc/quest_ui/UIQuestMarker.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace qs {

const char* UIQuestMarker::FlagOf(Faction faction) {
    constexpr const char* flags[facultyCount] = {"MarkerCT", "MarkerFA", "MarkerVC", "MarkerAA"};
    // Values from facultyCount up have no entry in the table and get "MarkerGen".
    return int(faction) < facultyCount ? flags[int(faction)] : "MarkerGen";
}

void UIQuestMarker::Activate(Faction faction) {
    if (!lastBool.empty()) animator->SetBool(lastBool, false);
    animator->object().SetActive(true);
    lastBool = FlagOf(faction);
    animator->SetBool(lastBool, true);
}

void UIQuestMarker::Deactivate() {
    animator->object().SetActive(false);
    if (!lastBool.empty()) animator->SetBool(lastBool, false);
}

}  // namespace qs
