#pragma once

#include <functional>
#include <optional>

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

/// A speech bubble, a lecturer's or a visitor's, rides over its speaker's head, wherever that is on the
/// screen. While one covers that part of the layer, the layer is switched off, so that neither is read
/// through the other. A layer may have several such rules: it gives way while any of them says so.
void GiveWayToBubbles(UiOf<Canvas> layer, Ui part);

/// The same, and also while a board marked below lies under it and is being read: near and from the front,
/// the board straight ahead, or else the one that fills most of the screen. Upright on a phone, a board seen
/// whole spans the screen, and its top lines come at the height of the panels; from beside it, the board
/// runs off the screen's side under them. On a wide screen the board ahead lies mostly clear of them.
void GiveWayToBoards(UiOf<Canvas> layer, Ui part);

/// Finds a panel of another layer, which may be built after this one; asked each frame until it finds one.
using PanelLookup = std::function<Ref<Canvas>()>;

/// While that panel is shown over the part, or shown at all when no part is given: a tap meant for the one
/// must not reach the other, nor may either be read through the other.
void GiveWayToPanel(UiOf<Canvas> layer, PanelLookup panel, std::optional<Ui> part = {});

/// The face of a board in the world that visitors walk up to and read.
void MarkAsBoard(Ui face);

/// The display's root, which every HudLayer needs.
void BuildHud();

}  // namespace qs
