/*
 * Lets one flagged component claim the watcher's role in OnCreate, which OnStart then checks
 * before it starts polling the orientation every 0.2 seconds.
 */
#include "foundation/ui/UICanvasScalerOrientation.h"

#include "engine/ui/Canvas.h"

namespace qs {

void UICanvasScalerOrientation::OnCreate() {
    if (instance && !Instance) Instance = this;
}

void UICanvasScalerOrientation::OnStart() {
    if (!canvasScaler) canvasScaler = object().Find<CanvasScaler>();
    if (Instance.Get() != this) return;
    Run(CheckForChanges());
    Apply();
}

Routine UICanvasScalerOrientation::CheckForChanges() {
    for (;;) {
        // Stores the new reading and compares the previous one with it in a single step.
        if (std::exchange(curOri, orientation()) != orientation()) Apply();
        co_await Seconds(0.2F);
    }
}

void UICanvasScalerOrientation::Apply() {
    // Set before the event is raised, so listeners already find the new reference resolution.
    canvasScaler->referenceResolution =
        IsPortrait(orientation()) ? portraitReferenceResolution : landscapeReferenceResolution;
    OnScreenOrientationChanged.Raise(orientation());
}

}  // namespace qs
