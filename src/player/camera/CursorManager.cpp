/*
 * Swaps the pointer's picture when the kind of interaction changes.
 */
#include "player/camera/CursorManager.h"

#include "engine/device/Screen.h"

namespace qs {

void CursorManager::CursorCustom(CursorInteractionTypes kind) {
    constexpr Vector2 fingertip{12, 2};
    const std::array pictures{&cursorDefault, &cursorPointer, &cursorGrab, &cursorSearch,
                              &cursorFound,   &cursorTalk,    &cursorDrive};
    // The cast turns a negative kind into a huge index, so one comparison rejects both ends of the
    // range.
    if (kind == cursorIndex || std::size_t(kind) >= pictures.size()) return;
    Screen::SetCursor(*pictures[std::size_t(kind)],
                      kind == CursorInteractionTypes::Default ? Vector2{} : fingertip);
    cursorIndex = kind;
}

}  // namespace qs
