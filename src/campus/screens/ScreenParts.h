#pragma once

#include "engine/ui/Ui.h"

namespace qs {

class Animator;
class UISettings;

/// Sort orders from the back to the front, all behind the modals of quests and rewards.
constexpr int overheadOrder = theme::hudOrder - 10;
/// Over the quest tracker, which a tip covers on an upright phone.
constexpr int tipOrder = theme::hudOrder + 1;
/// Over the panels of the heads-up display, which would hide the name of whoever is pointed at, and under
/// the direct chat that its button opens.
constexpr int tooltipOrder = theme::hudOrder + 1;
constexpr int directChatOrder = theme::hudOrder + 2;
constexpr int photoOrder = theme::screenOrder;
constexpr int journalOrder = theme::screenOrder + 10;
constexpr int tutorialOrder = theme::screenOrder + 20;
constexpr int messagesOrder = theme::screenOrder + 30;
constexpr int menuOrder = theme::screenOrder + 40;

/// The small capitals above a group of controls.
constexpr TextStyle overline{Font::Strong, 11, theme::muted};

// What BuildScreens is made of.
void BuildJournal();
void BuildCustomisationTab();
void BuildChatComposer();
void BuildDirectChat();
void BuildPointerAids();
void BuildPhotoMode();
void BuildMenu();
void BuildTips(Ui overlay, UISettings& settings);
void BuildOnboarding();
void BuildNotices();

/// A modal that is drawn where it stands in its screen, and starts switched off.
UiOf<Canvas> AddPage(Ui screen, std::string name, float width = theme::modalWidth);

/// The head of a page: a button that leads back, and a title. The handle is the button's.
UiOf<Button> AddBackHeader(Ui page, std::string title);

/// Gives it an animator that fades it in while that bool is set, and rests in "Idle" once it has gone.
Animator& AddFade(Ui node, const std::string& parameter);

/// The point of a speech bubble: a small square on its corner, centred on that edge of its parent.
UiOf<Image> AddTail(Ui bubble, Align edge, Paint colour);

/// Keeps the keys from the avatar while the field is being typed in.
void LockAvatarWhileTyping(InputField& field);

/// A listener that plays an event of the sound bank.
Action Sound(std::string event);

}  // namespace qs
