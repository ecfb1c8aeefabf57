#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace qs {

/// The root of a tree of rectangles: over the whole screen, or on a plane in the world. Inside another
/// rectangle it is only a switch: disabling any canvas hides its tree while the components in it run on.
class Canvas final : public Component {
public:
    /// Higher is drawn later. A nested canvas without one is drawn where it stands in its parent.
    std::optional<int> sortOrder;

    /// In the object's x-y plane, with the pivot on its position, and read from its -z side.
    bool inWorld = false;
    float metresPerUnit = 0.01F;
    float viewDistance = 60;  ///< In metres from the main camera; further away it costs nothing.
    bool facesCamera = false;
    bool clickable = false;  ///< Whether a world canvas takes the pointer.

    bool IsRoot() const;
    Canvas& Root();

    /// Of a root screen canvas: pixels to a unit, and the screen's size in units.
    float ScaleFactor() const;
    Vector2 Size() const;

    Matrix4 ToWorld() const;

    /// Between pixels and the root's own space, which on a screen canvas are the same.
    std::optional<Vector2> FromScreen(Vector2 pixel) const;
    Vector2 ToScreen(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sets how many units high a root screen canvas is; its width follows from the screen's shape, so use
/// Canvas::Size to place things. Without a scaler a canvas is 540 high in landscape and 720 in portrait.
class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{1280, 540};
};

/// Fades a tree of rectangles, or makes it inert. At alpha 0 the tree is hidden and lets the pointer through.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;   ///< False: widgets ignore input, and look as before.
    bool blocksPointer = true;  ///< False: the pointer reaches what lies behind.
};

}  // namespace qs
