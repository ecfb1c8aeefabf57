#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiElement.h"

namespace qs {

/// What an image shows: a texture, an icon, or nothing but its colour.
struct Sprite {
    Sprite(TexturePtr texture = nullptr) : texture(std::move(texture)) {}

    /// By its name in the Material icon font: "photo_camera".
    static Sprite Icon(std::string name);

    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return texture || !icon.empty(); }

    TexturePtr texture;
    std::string icon;
};

/// A rounded box, a picture or an icon. On a widget's object it shows the hovered and pressed states.
class Image final : public UiElement {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite;
    Paint colour = Colour::white;
    Colour tint = Colour::white;  ///< Multiplies the colour: a faculty's shade, or grey for what is locked.
    float radius = 0;
    float shadow = 0;  ///< How far it reaches.
    float outlineWidth = 0;
    Paint outlineColour = theme::line;
    bool keepAspect = false;  ///< The texture fits inside the rectangle.

    /// From the left, from the bottom, or clockwise from the top. A radial fill is a plain disc or ring.
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    float ringWidth = 0;  ///< Of a radial fill; 0 for a disc.

    bool blocksPointer = true;  ///< Even when its colour is clear.

    void Draw(UiPainter& painter, Vector2 size) override;
    bool CatchesPointer() const override { return blocksPointer; }

private:
    TextLayout::RasterScale rasterScale_;
};

}  // namespace qs
