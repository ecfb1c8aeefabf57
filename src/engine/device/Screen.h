#pragma once

#include "engine/core/PeerLocal.h"
#include "engine/device/Window.h"

namespace qs {

enum class ScreenOrientation { None, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The current peer's window. Without one, as on the server and in most tests, it only remembers.
namespace Screen {

/// In pixels; 1280x720 without a window, until it is resized.
Vector2 Size();
void Resize(Vector2 size, bool fullScreen);
bool IsFullScreen();
std::vector<Vector2> Resolutions();

/// From the window's shape.
ScreenOrientation Orientation();

void SetCursor(const TexturePtr& picture, Vector2 hotSpot = {});
void SetCursorVisible(bool visible);
bool IsCursorVisible();
void SetCursorLocked(bool locked);

void KeepAwake();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Screen
}  // namespace qs
