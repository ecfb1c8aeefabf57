#pragma once

namespace qs {

/// An offscreen window is drawn like any other, but needs no display and takes no input.
enum class WindowKind { Shown, Offscreen };

/// Gives the current peer its Fonts, Window and Gpu, sized by the settings. Throws StartupError when there is
/// no font, no display or no GL driver.
void OpenWindow(WindowKind kind = WindowKind::Shown);

}  // namespace qs
