#include "player/input/InputSystemEvent.h"

namespace qs {

void InputSystemEvent::OnEnable() {
    action->Enable();
    // Not Listen, which would end before the cancellation in OnDisable is heard.
    action->OnPerformed.Join(*this, [this] { OnPerformed.Raise(); });
    action->OnStarted.Join(*this, [this] { OnStarted.Raise(); });
    action->OnCanceled.Join(*this, [this] { OnCanceled.Raise(); });
}

void InputSystemEvent::OnDisable() {
    action->Disable();
    action->OnPerformed.Leave(*this);
    action->OnStarted.Leave(*this);
    action->OnCanceled.Leave(*this);
}

}  // namespace qs
