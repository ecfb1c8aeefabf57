#pragma once

#include "engine/core/Ref.h"

namespace qs {

class Canvas;

/// Marks something new in the journal until it has been seen. Also known as UIJournal::NotificationDot.
/// The journal's lists point at dots, so a dot stays where its owner keeps it.
struct NotificationDot {
    Ref<Canvas> dotCanvas;
    bool dotSeen = true;

    /// Showing one also lights the dot on the button that opens the journal.
    void ShowNotificationDot(bool show);
};

}  // namespace qs
