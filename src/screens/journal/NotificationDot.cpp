/*
 * Switches a dot's canvas and its seen flag together, and passes a showing on to the journal
 * button's dot.
 */
#include "screens/journal/NotificationDot.h"

#include "engine/ui/Canvas.h"
#include "screens/journal/UIJournal.h"

namespace qs {

void NotificationDot::ShowNotificationDot(bool show) {
    if (dotCanvas) dotCanvas->SetEnabled(show);
    dotSeen = !show;

    if (!show || !UIJournal::journalTab) return;
    NotificationDot& onButton = UIJournal::journalTab->characterCustomisationButtonNotDot;
    // The button's own dot stops here, or it would call itself without end.
    if (&onButton != this) onButton.ShowNotificationDot(true);
}

}  // namespace qs
