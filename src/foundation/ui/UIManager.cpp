/*
 * Keeps a shared count of open screens and asks for the default cursor when a change brings it to
 * 0 or 1.
 */
#include "foundation/ui/UIManager.h"

#include "player/camera/CursorManager.h"

namespace qs {

void UIManager::InUI(bool inUI) {
    const Ref<UIManager> manager = Instance();
    if (!manager) return;
    const int count = manager->uiCount + (inUI ? 1 : -1);
    manager->uiCount = std::max(count, 0);
    // Tests the count before clamping: a close with nothing open gives -1, which is stored as 0
    // and leaves the cursor alone.
    if ((count == 0 || count == 1) && CursorManager::instance) CursorManager::instance->CursorDefault();
}

bool UIManager::openUI() {
    const Ref<UIManager> manager = Instance();
    return manager && manager->uiCount > 0;
}

}  // namespace qs
