#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Shapes.h"
#include "engine/render/Texture.h"

namespace qs {

enum class AntiAliasing { None, Low, High };

/// Looks along its object's +z. Every enabled camera that has a target draws each frame; of the others, the
/// one with the greatest depth fills the screen.
class Camera : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    /// The first enabled camera whose object is tagged mainTag, or null.
    static Camera* Main();
    static const std::vector<Camera*>& AllEnabled();

    float fieldOfView = 50;      ///< Vertical, in degrees.
    float orthographicSize = 0;  ///< Half the height seen, in metres; 0 for perspective.
    float nearPlane = 0.2F;
    float farPlane = 400;
    int depth = 0;
    LayerMask cullingMask = allLayers;
    std::optional<Colour> background;                ///< None draws the sky.
    TexturePtr target;                               ///< None draws to the screen.
    AntiAliasing antiAliasing = AntiAliasing::High;  ///< The most it uses; the quality level may allow less.
    bool studioLighting = false;  ///< For previews: always day, with no fog, shadows or lamps.

    Vector2 PixelSize() const;
    Matrix4 View() const;
    Matrix4 Projection() const;

    /// x and y run from 0 to 1 across the picture; z is the distance ahead, negative behind the camera.
    Vector3 WorldToViewport(Vector3 point) const;

    /// The same with x and y in pixels.
    Vector3 WorldToScreen(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qs
