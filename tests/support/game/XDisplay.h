#pragma once

#include <string>
#include <utility>

#include "engine/render/Bitmap.h"

namespace qs {

/// What a window manager and a screen grab do on an X display, which the tests start without either.
class XDisplay {
public:
    explicit XDisplay(const std::string& name);
    XDisplay(const XDisplay&) = delete;
    ~XDisplay();

    /// A top-level window by its title; 0 when there is none.
    unsigned long Find(const std::string& title);

    /// What a window manager sends when the window's close button is pressed.
    void AskToClose(unsigned long window);

    /// Where the pointer is, in the window's pixels from its top left.
    std::pair<int, int> PointerIn(unsigned long window);

    /// The window as the display shows it.
    Bitmap Picture(unsigned long window);

private:
    void* display_;
};

}  // namespace qs
