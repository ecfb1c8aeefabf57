#pragma once

#include "engine/ui/Ui.h"

namespace qs {

/// Sort orders above the theme's own, from the back to the front.
constexpr int faderOrder = 400;
constexpr int introOrder = 500;
constexpr int cannotConnectOrder = 600;
constexpr int outOfDateOrder = 700;
constexpr int loadingOrder = 800;

/// A new layer that covers the screen inside the heads-up display, and fades with it.
UiOf<Canvas> HudLayer(std::string name);

/// A new screen of its own, which stays when the heads-up display fades.
UiOf<Canvas> ScreenLayer(std::string name, int sortOrder = theme::screenOrder);

/// A speech bubble rides over its speaker's head, wherever that is on the screen. While one covers that part
/// of the layer, the layer is switched off, so that neither is read through the other.
void GiveWayToBubbles(UiOf<Canvas> layer, Ui part);

/// The display's root, which every HudLayer needs.
void BuildHud();

}  // namespace qs
