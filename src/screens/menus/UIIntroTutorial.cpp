/*
 * Shows the introduction, keeps UIManager informed while it is up, and announces its end from a
 * routine, once no screen is open.
 */
#include "screens/menus/UIIntroTutorial.h"

#include "engine/ui/Canvas.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/ui/UIManager.h"

namespace qs {

void UIIntroTutorial::ShowIntroTutorial() {
    SetShown(true);
    OnShowTutorial.Raise();
}

void UIIntroTutorial::SetShown(bool shown) {
    // An unchanged state returns here, so UIManager is never told twice of the same screen.
    if (canvas->IsEnabled() == shown) return;
    canvas->SetEnabled(shown);
    UIManager::InUI(shown);
}

void UIIntroTutorial::EndIntroTutorial() {
    AccountManager::newlyCreated = false;  // Or a reconnection would start it all again.
    SetShown(false);
    Run(AnnounceEnd());
}

Routine UIIntroTutorial::AnnounceEnd() {
    co_await NextFrame();
    co_await Until([] { return !UIManager::openUI(); });
    UserProfile::OnIntroComplete.Raise();
}

}  // namespace qs
