#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

class CanvasGroup;

/// Fades the heads-up display as a whole.
class UIMainCanvas : public Singleton<UIMainCanvas> {
public:
    Ref<CanvasGroup> canvasGroup;

    /// Judged by the state that the last finished fade left.
    void SetActive(bool active);

private:
    void OnCreate() override;

    bool currentlyActive = false;
};

}  // namespace qs
