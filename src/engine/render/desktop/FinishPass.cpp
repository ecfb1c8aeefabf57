/*
 * Draws a finished picture over the whole viewport with a single triangle, using the plain program
 * or, when blur is above zero, one that reads depth to soften what is out of focus. The source
 * must have one sample to a pixel, since its colour and depth are read as textures.
 */
#include "engine/render/desktop/FinishPass.h"

namespace qs {
namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the viewport without any
// vertex buffer.
constexpr std::string_view vertexSource = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// Blurriness turns depth back into distance. With focus at 10 and a range of 2 it is 0 up to 12,
// 0.5 at 13 and 1 from 14 on. The total starts at 1 for the pixel itself, so it cannot be zero.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D depths;
uniform vec2 unproject;
uniform vec2 focus;
uniform vec2 widest;
in vec2 vUv;
out vec4 result;

float Blurriness(vec2 uv) {
    float metres = unproject.y / (texture(depths, uv).r * 2.0 - 1.0 - unproject.x);
    return clamp(abs(metres - focus.x) / focus.y - 1.0, 0.0, 1.0);
}

void main() {
    result = texture(picture, vUv);
#ifdef BLUR
    // Samples lie on a spiral. Sharp ones do not count, so that the subject has no halo.
    const int samples = 12;
    vec2 reach = widest * Blurriness(vUv);
    float total = 1.0;
    for (int i = 0; i < samples; ++i) {
        float angle = float(i) * 2.39996;
        vec2 uv = vUv + vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(samples)) * reach;
        float weight = Blurriness(uv);
        result += texture(picture, uv) * weight;
        total += weight;
    }
    result /= total;
#endif
})";

}  // namespace

FinishPass::FinishPass()
    : copy_("", vertexSource, fragmentSource), blur_("#define BLUR", vertexSource, fragmentSource) {}

void FinishPass::Draw(const gl::Target& source, const View& view,
                      const PostVolume::DepthOfField& depthOfField) {
    gl::Program& program = depthOfField.blur > 0 ? blur_ : copy_;
    program.Use();
    program.Set("depths", 2);
    program.Set("unproject", Vector2{view.projection.m[10], view.projection.m[14]});
    program.Set("focus", Vector2{depthOfField.focusDistance, std::max(depthOfField.sharpRange, 0.01F)});
    // Width is scaled by the aspect to keep the blur round: at 1600 by 900 a blur of 0.01 reaches
    // 9 pixels both ways.
    program.Set("widest", Vector2{float(source.height) / float(source.width), 1} * depthOfField.blur);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, source.depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colour);

    for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(feature);
    // A core context draws nothing without a vertex array bound, even an empty one.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace qs
