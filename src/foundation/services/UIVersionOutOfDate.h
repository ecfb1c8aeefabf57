#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

class Canvas;

/// Tells a player that the server runs another version. It stays up once it is shown.
class UIVersionOutOfDate : public Singleton<UIVersionOutOfDate> {
public:
    Ref<Canvas> outOfDateCanvas;

    void ShowOutOfDate();

    /// Opens the maker's website.
    void OpenURL();
};

}  // namespace qs
