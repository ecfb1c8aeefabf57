/*
 * Plays quests by looking at the client's quest state and at what is on the screen, then clicking.
 * Finish and PlayToStep share one loop, PlayUntil, which in each turn does a single thing: presses
 * a card's button, hears a bubble, waits, or walks to the NPC of the open task. Time passes only
 * through the pace, so the same steps work in simulated and in real time. Clicks on labels go
 * through Press, which lets the test look at the screen first.
 */
#include "support/game/QuestPlayer.h"

#include "campus/GroundPlan.h"
#include "campus/npc/QuestCatalogue.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIManager.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/dialogue/UINotice.h"
#include "npc/quests/NPCTasks.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "support/TestUi.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {

namespace {

/// The one that is neither fading away nor idle.
UINotice* ShownNotice(Visitor& visitor) {
    const SceneObject& holder = *visitor.Do([] { return NoticeManager::Instance()->chatMessageSpawnParent; });
    for (UINotice* notice : holder.FindAllInChildren<UINotice>()) {
        if (!notice->acknowledgedGO->IsActive()) return notice;
    }
    return nullptr;
}

// The first unfinished NPC task of the current step. Null means that the step is not live yet or
// that what is left in it needs no NPC.
const NPCQuestTask* OpenNpcTask(const QuestData& quest) {
    if (!quest.currentTaskData || !quest.currentTaskData->IsLive()) return nullptr;
    for (const auto& task : quest.currentTaskData->questTasks) {
        const auto* bound = dynamic_cast<const NPCQuestTask*>(task.get());
        if (bound && !bound->isComplete) return bound;
    }
    return nullptr;
}

}  // namespace

QuestData& QuestPlayer::Quest(const std::string& id) {
    QuestContainer* container = visitor_.Do([&] { return Service<QuestCatalogue>().Find(id); });
    if (!container) throw std::invalid_argument("There is no quest " + id);
    return container->quest;
}

SceneObject& QuestPlayer::Npc(const std::string& npcID) {
    return *visitor_.Do([&] { return Ref<SceneObject>(NPCManager::Instance->FindNPCByID(npcID)); });
}

void QuestPlayer::StandOnSubject(int sector) {
    // A point 7 m from the origin along the sector's heading: heading 0 gives (0, 0, 7).
    const Vector3 place = Quaternion::Yaw(plan::SectorHeading(sector)) * Vector3{0, 0, 7};
    EXPECT_TRUE(visitor_.WalkTo(place)) << "sector " << sector << " from " << visitor_.Position().ToText();
    pace_.Pass(1s);
}

void QuestPlayer::StartSubject(int sector) {
    StandOnSubject(sector);
    Press("Start Quest");
}

bool QuestPlayer::Finish(const std::string& questID) {
    const bool finished = PlayUntil(questID, [&] { return Quest(questID).isComplete; });
    ClearScreen();
    return finished;
}

bool QuestPlayer::PlayToStep(const std::string& questID, std::size_t step) {
    // At least, not exactly: a step may be over before the next look, so waiting for step 2 also
    // ends at step 3.
    return PlayUntil(questID, [&] { return Quest(questID).currentTaskIndex >= step; });
}

bool QuestPlayer::PlayUntil(const std::string& questID, const std::function<bool()>& done) {
    constexpr int patience = 240;  // Turns in which a step makes no headway.
    const QuestData& quest = Quest(questID);
    std::size_t step = quest.currentTaskIndex;
    for (int turns = 0; !done(); ++turns) {
        if (std::exchange(step, quest.currentTaskIndex) != step) turns = 0;
        if (turns == patience) {
            ADD_FAILURE() << questID << " is stuck at step " << step << ", showing:\n"
                          << visitor_.VisibleText();
            return false;
        }
        // After a press the turn ends, so that the condition is asked again before anything else
        // is done.
        if (PressCardButton()) continue;

        const NPCQuestTask* task = OpenNpcTask(quest);
        // In a travel task the NPC comes to the player, so there is nothing to walk to. Such turns
        // wait half a second each, and 240 of them make two minutes.
        const bool mustWalk = task && !dynamic_cast<const QuestTask_NPCTravelToPlayer*>(task);
        if (ShownNotice(visitor_)) {
            HearLine();
        } else if (IsAnythingOpen()) {
            // A video that has closed takes a moment to count.
            if (pace_.Await([&] { return !IsAnythingOpen(); }, 0.5s)) pace_.Pass(0.6s);
        } else if (!mustWalk) {
            pace_.Pass(0.5s);
        } else if (!Approach(task->npcID)) {
            // Approach has already reported the failure.
            return false;
        }
    }
    return true;
}

bool QuestPlayer::IsCardOpen() {
    return visitor_.Do(
        [] { return UIManager::openUI() || UIItemModalDisplayReward::Instance()->canvasGroup->alpha > 0; });
}

bool QuestPlayer::IsAnythingOpen() { return ShownNotice(visitor_) || IsCardOpen(); }

bool QuestPlayer::Approach(const std::string& npcID) {
    const SceneObject& npc = Npc(npcID);
    // From one side after another, in case something hides the NPC from the camera.
    for (float side = 0; side < 720; side += 100) {
        const Vector3 place = npc.Position() + Quaternion::Yaw(side) * npc.Forward() * 1.6F;
        // Within 3 m the first try clicks from where the avatar stands. The first walk may cross
        // the campus and gets 120 s; the later ones only go round the NPC, and a place not reached
        // in 8 s is given up for the next.
        if (Distance(visitor_.Position(), npc.Position()) > 3 || side > 0) {
            if (!visitor_.WalkTo(place, side == 0 ? 120s : 8s, 1)) continue;
            pace_.Pass(0.6s);
        }
        visitor_.ClickAt(npc.Position() + Vector3::up * 0.55F);
        if (pace_.Await([&] { return IsAnythingOpen(); }, 4s)) return true;
    }
    ADD_FAILURE() << "Could not talk to " << npcID << " at " << npc.Position().ToText() << " from "
                  << visitor_.Position().ToText();
    return false;
}

std::string QuestPlayer::HearLine() {
    UINotice* notice = ShownNotice(visitor_);
    if (!notice) {
        ADD_FAILURE() << "Nobody is speaking";
        return {};
    }
    // Copied before the press, which may replace the bubble. Line breaks go without a space in
    // their place, so a break between "a" and "b" gives "ab".
    const std::string line = ReplaceAll(notice->chatText->text, "\n", "");
    EXPECT_TRUE(pace_.Await([&] { return notice->button->interactable; }, 3s));

    std::string answer;
    for (const UIDialogueOption* option : notice->object().FindAllInChildren<UIDialogueOption>()) {
        const std::string& text = option->dialogueText->text;
        // The first option stands until a preferred one replaces it. If several preferred ones are
        // on offer, the last of them wins: with B and C preferred among A, B and C, it is C.
        if (answer.empty() || std::ranges::count(preferredAnswers, text) > 0) answer = text;
    }
    Press(answer.empty() ? "Notice" : answer);
    pace_.Pass(0.3s);
    return line;
}

bool QuestPlayer::PressCardButton() {
    if (!IsCardOpen()) return false;
    pace_.Pass(0.3s);  // Another card may be fading in over it.
    // Tried in this order, and only the first one found is pressed. An open card with none of
    // these gives false, which leaves the caller to wait or to look for a bubble.
    for (const char* label : {"Continue", "Let's go", "Not now", "Finish quest"}) {
        if (!FindOnScreen(visitor_, label)) continue;
        Press(label);
        pace_.Pass(0.6s);
        return true;
    }
    return false;
}

void QuestPlayer::ClearScreen() {
    pace_.Pass(0.5s);
    for (int turns = 0; IsAnythingOpen(); ++turns) {
        // Returns from this function when it fails, which ends the loop. Every turn lets at least
        // 0.3 s pass, in PressCardButton or in HearLine, so fading cards have time to go.
        ASSERT_LT(turns, 100) << "The screen does not clear:\n" << visitor_.VisibleText();
        if (!PressCardButton() && ShownNotice(visitor_)) HearLine();
    }
}

void QuestPlayer::Press(const std::string& label) {
    if (beforePress) beforePress(label);
    visitor_.ClickOn(label);
}

}  // namespace qs
