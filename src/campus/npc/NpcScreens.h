#pragma once

namespace qs {

// The parts of BuildNpcScreens.
void BuildDialogueNotices();
void BuildDialogueDisplay();
void BuildIntroVideo();
void BuildQuestVideo();
void BuildQuestHint();
void BuildSubjectPicker();

}  // namespace qs
