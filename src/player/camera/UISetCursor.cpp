/*
 * Ties an element's hover events to the cursor: OnStart finds the object's HoverEvents, or adds
 * one, and joins both handlers to it; without a CursorManager they do nothing.
 */
#include "player/camera/UISetCursor.h"

#include "player/camera/CursorManager.h"

namespace qs {

void UISetCursor::OnStart() {
    auto* events = object().Find<HoverEvents>();
    if (!events) events = &object().Add<HoverEvents>();
    events->onEnter.Join(*this, &UISetCursor::OnPointerEnterDelegate);
    events->onExit.Join(*this, &UISetCursor::OnPointerExitDelegate);
}

void UISetCursor::OnPointerEnterDelegate(const PointerEvent&) {
    if (CursorManager::instance) CursorManager::instance->CursorPointer();
}

void UISetCursor::OnPointerExitDelegate(const PointerEvent&) {
    if (CursorManager::instance) CursorManager::instance->CursorDefault();
}

}  // namespace qs
