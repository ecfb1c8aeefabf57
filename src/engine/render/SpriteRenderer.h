#pragma once

#include "engine/render/Renderer.h"

namespace qs {

/// An unlit picture centred on its object, read from the object's -z side.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(TexturePtr texture = {}, Vector2 size = {1, 1});

    TexturePtr texture;
    Vector2 size;  ///< Metres, before the object's scale.
    Colour colour = Colour::white;
    Blend blend = Blend::Alpha;
    bool faceCamera = false;

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) override;

private:
    Material material_;
};

/// A soft round shadow under something that moves, drawn where the quality level has no true one. Its
/// object belongs on the ground.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(float radius = 0.5F) : radius(radius) {}

    float radius;
    float opacity = 0.42F;

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) override;
};

}  // namespace qs
