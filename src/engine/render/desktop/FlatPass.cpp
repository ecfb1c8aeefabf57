/*
 * Draws lists of coloured and textured triangles, either flat on the screen or on a plane in the
 * world. Both ways upload the list and set blending in Begin, then send its batches in order
 * through Draw, so later batches cover earlier ones. They differ in clipping: the screen uses GL's
 * scissor, the world a test in the shader. Colours leave the shader multiplied by their alpha,
 * which the blend function in Begin relies on.
 */
#include "engine/render/desktop/FlatPass.h"

namespace qs {
namespace {

constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 toClip;
out vec2 vPosition;
out vec2 vUv;
out vec4 vColour;

void main() {
    vPosition = position;
    vUv = uv;
    vColour = colour;
    gl_Position = toClip * vec4(position, 0.0, 1.0);
})";

// With premultiplied at 1 the max yields 1 and the texel's colour is kept; at 0 it is multiplied
// by its own alpha. The clip rectangle is in the list's own coordinates.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D picture;
uniform float premultiplied;
uniform vec4 clip;
in vec2 vPosition;
in vec2 vUv;
in vec4 vColour;
out vec4 result;

void main() {
    result = vec4(vColour.rgb * vColour.a, vColour.a);
#ifdef TEXTURED
    vec4 texel = texture(picture, vUv);
    result *= vec4(texel.rgb * max(texel.a, premultiplied), texel.a);
#endif
#ifdef CLIPPED
    vec2 inside = step(clip.xy, vPosition) * step(vPosition, clip.zw);
    result *= inside.x * inside.y;
#endif
})";

}  // namespace

FlatPass::FlatPass(TextureStore& textures)
    : textures_(textures),
      plain_("", vertexSource, fragmentSource),
      textured_("#define TEXTURED", vertexSource, fragmentSource),
      clipped_("#define TEXTURED\n#define CLIPPED", vertexSource, fragmentSource) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, colour));
}

void FlatPass::DrawOnScreen(const DrawList& list, Vector2 screenSize) {
    // Maps 0 to screenSize onto -1 to 1, with y going up: x = 800 on a width of 1600 gives 0.
    const Matrix4 toClip = Matrix4::Compose({-1, -1, 0}, {}, {2 / screenSize.x, 2 / screenSize.y, 1});
    Begin(list);
    glDisable(GL_DEPTH_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        gl::Switch(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) {
            const auto x = [&](Vector2 corner) { return int(std::round(Clamp(corner.x, 0, screenSize.x))); };
            const auto y = [&](Vector2 corner) { return int(std::round(Clamp(corner.y, 0, screenSize.y))); };
            const auto [low, high] = *batch.clip;
            // Corners are rounded before they are subtracted, so clips that share an edge neither
            // overlap nor leave a gap. GL refuses a negative size and would keep the former
            // rectangle, hence the 0.
            glScissor(x(low), y(low), std::max(x(high) - x(low), 0), std::max(y(high) - y(low), 0));
        }
        Draw(batch.texture ? textured_ : plain_, batch, toClip);
    }
    // Left on, the scissor would also cut later clears.
    glDisable(GL_SCISSOR_TEST);
}

// Leaves the depth test as the caller has set it.
void FlatPass::DrawInWorld(const DrawList& list, const Matrix4& toClip) {
    Begin(list);
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.clip) {
            const auto [low, high] = *batch.clip;
            // A uniform goes to the program in use, so this comes before glUniform4f.
            clipped_.Use();
            glUniform4f(clipped_.Location("clip"), low.x, low.y, high.x, high.y);
        }
        Draw(batch.clip ? clipped_ : batch.texture ? textured_ : plain_, batch, toClip);
    }
}

void FlatPass::Begin(const DrawList& list) {
    // The index buffer's binding belongs to the vertex array, so the layout must be bound before
    // the indices are filled.
    glBindVertexArray(layout_);
    gl::Fill(GL_ARRAY_BUFFER, vertices_, list.vertices, GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, list.indices, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void FlatPass::Draw(gl::Program& program, const DrawList::Batch& batch, const Matrix4& toClip) {
    textures_.Bind(batch.texture);
    program.Use();
    program.Set("toClip", toClip);
    program.Set("premultiplied", batch.texture && batch.texture->IsRenderTarget() ? 1.0F : 0.0F);
    gl::DrawTriangles(batch.firstIndex, batch.indexCount);
}

}  // namespace qs
