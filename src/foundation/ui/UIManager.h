#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

/// Counts the open screens. While there is one, the avatar and the camera stand still and tips pause.
class UIManager : public Singleton<UIManager> {
public:
    int uiCount = 0;

    /// True as a screen opens, false as it closes.
    static void InUI(bool inUI);
    static bool openUI();
};

}  // namespace qs
