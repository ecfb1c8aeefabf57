#pragma once

namespace qs {

/// Gives the current peer its fonts, after which its UI is drawn. They are looked for below the setting
/// `fonts.folder`; a missing one is a StartupError.
void InstallFonts();

}  // namespace qs
