#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace qs {

/// The device that shows the picture and has the pointer, the keyboard and the clipboard. It reports input
/// to RawInput and focus to Application. The game goes through Screen, which also works without one.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels.
    virtual Vector2 Size() const = 0;
    virtual void Resize(Vector2 size, bool fullScreen) = 0;
    virtual bool IsFullScreen() const = 0;

    /// The sizes that the display offers, smallest first.
    virtual std::vector<Vector2> Resolutions() const = 0;

    /// No picture brings back the system's arrow. The hot spot counts from the picture's top left.
    virtual void SetCursor(const TexturePtr& picture, Vector2 hotSpot) = 0;
    virtual void SetCursorVisible(bool visible) = 0;

    /// A locked pointer stays where it is and still reports its movement.
    virtual void SetCursorLocked(bool locked) = 0;

    /// Stops the screen saver from starting.
    virtual void KeepAwake() {}

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace qs
