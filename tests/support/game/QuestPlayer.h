#pragma once

#include "support/game/Pace.h"
#include "support/game/Visitor.h"

namespace qs {

class QuestData;
class SceneObject;

/// Plays quests as a person does: walks to NPCs, clicks on them, reads their bubbles and presses the cards'
/// buttons. It looks into the client only to learn where to go next. What goes wrong fails the test.
class QuestPlayer {
public:
    QuestPlayer(Pace& pace, Visitor& visitor) : pace_(pace), visitor_(visitor) {}

    /// These are chosen when they are on offer; otherwise the first answer is.
    std::vector<std::string> preferredAnswers;
    /// Before each press, with the label: a moment to look at the screen.
    std::function<void(const std::string& label)> beforePress;

    QuestData& Quest(const std::string& id);
    SceneObject& Npc(const std::string& npcID);

    /// Walks onto that sector of the hub, and waits for the picker.
    void StandOnSubject(int sector);
    /// The same, and presses the picker's button.
    void StartSubject(int sector);

    /// Plays a quest that is under way to its end, and closes what is then open.
    [[nodiscard]] bool Finish(const std::string& questID);
    /// Plays until the step of that index is the current one.
    [[nodiscard]] bool PlayToStep(const std::string& questID, std::size_t step);

    /// Walks over and clicks, until something opens.
    [[nodiscard]] bool Approach(const std::string& npcID);
    /// Acknowledges the bubble on show, or answers it, as soon as it allows; gives its line.
    std::string HearLine();
    /// Goes through every bubble, card and video, until none is left.
    void ClearScreen();
    /// A bubble or a card.
    bool IsAnythingOpen();

private:
    bool PlayUntil(const std::string& questID, const std::function<bool()>& done);
    bool IsCardOpen();
    bool PressCardButton();
    void Press(const std::string& label);

    Pace& pace_;
    Visitor& visitor_;
};

}  // namespace qs
