/*
 * Draws single quads: a textured sprite, and a flat dark blot that stands in for a shadow. Both
 * work out their corners in world space at each Draw, so changes to their public fields show in
 * the next picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Quality.h"
#include "engine/render/Stamps.h"

namespace qs {

SpriteRenderer::SpriteRenderer(TexturePtr texture, Vector2 size) : texture(std::move(texture)), size(size) {
    material_.shading = Shading::Unlit;
}

Bounds SpriteRenderer::WorldBounds() const {
    // The cube's side is the sprite's diagonal, so with an even scale the quad fits whichever way
    // it faces: 3 by 4 gives a cube of 5.
    return Transformed(Bounds::Around({}, Vector3::one * size.Length()), object().WorldMatrix());
}

void SpriteRenderer::Draw(DrawQueue& queue) {
    material_.texture = texture;
    material_.blend = blend;
    const Quaternion facing = faceCamera ? queue.view.pose.rotation : object().Rotation();
    // Halved because the quad is given by its centre and the offsets to its edges.
    const Vector3 scale = object().WorldScale() / 2;
    queue.BeginQuads(material_, object().Position());
    queue.AddQuad(object().Position(), facing * Vector3::right * (size.x * scale.x),
                  facing * Vector3::up * (size.y * scale.y), colour);
}

Bounds BlobShadow::WorldBounds() const {
    return Transformed(Bounds::Around({}, Vector3::one * (radius * 2)), object().WorldMatrix());
}

void BlobShadow::Draw(DrawQueue& queue) {
    // At these levels moving things cast true shadows, and a blot would darken the ground twice.
    if (Quality::Current().movingShadows) return;
    // One material serves every blot, so each passes its own opacity in the quad's colour instead.
    static const MaterialPtr material = [] {
        auto shade = Material::Unlit(Colour::Hex(0x141C3C), TextureOf(Stamp::SoftDot), Blend::Alpha);
        shade->order = -2;
        return shade;
    }();
    // Lifted a little, since a quad at the ground's own height would flicker against it.
    constexpr Vector3 clearOfGround{0, 0.03F, 0};
    // Only the x scale counts, so the blot stays round, and it lies level however the object is
    // turned.
    const float reach = radius * object().WorldScale().x;
    queue.BeginQuads(*material, object().Position());
    queue.AddQuad(object().Position() + clearOfGround, Vector3::right * reach, Vector3::forward * reach,
                  Colour::white.WithAlpha(opacity));
}

}  // namespace qs
