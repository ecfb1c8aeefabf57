#pragma once

#include "engine/core/Event.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Canvas;

/// The introduction that a new account sees once.
class UIIntroTutorial : public Singleton<UIIntroTutorial> {
public:
    Ref<Canvas> canvas;
    Event<> OnShowTutorial;

    void ShowIntroTutorial();

    /// It counts as an open screen while it shows, and steps aside while the journal is open.
    void SetShown(bool shown);

    /// Hides it, and reports the intro as complete once the player has closed what it led to.
    void EndIntroTutorial();

private:
    Routine AnnounceEnd();
};

}  // namespace qs
