/*
 * Keeps a GPU copy for each texture, keyed by its address, and brings it up to date when it is
 * bound. Ordinary textures are uploaded when their version changes; render targets get a
 * framebuffer that is made again when their size changes. The copies hold weak references, so
 * DropUnused can tell which textures are gone.
 */
#include "engine/render/desktop/TextureStore.h"

namespace qs {

TextureStore::Copy& TextureStore::CopyOf(const TexturePtr& texture) {
    Copy& copy = copies_[texture.get()];
    if (copy.original.expired()) copy = {.original = texture};  // New, or new at an old one's address.
    return copy;
}

void TextureStore::Bind(const TexturePtr& texture) {
    if (!texture) return Bind(white_);
    if (texture->IsRenderTarget()) return glBindTexture(GL_TEXTURE_2D, TargetOf(texture).colour);

    Copy& copy = CopyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // The exchange records the new version while comparing the old one, so a second bind without a
    // change uploads nothing.
    if (std::exchange(copy.version, texture->Version()) == texture->Version()) return;

    const auto& [width, height, rgba] = texture->Pixels();
    if (width == copy.width && height == copy.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        copy.width = width;
        copy.height = height;
    }
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    gl::Sampling(texture->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
                 texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

gl::Target& TextureStore::TargetOf(const TexturePtr& texture) {
    auto& target = CopyOf(texture).target;
    const int width = std::max(texture->Width(), 1);
    const int height = std::max(texture->Height(), 1);
    if (!target || target->width != width || target->height != height) {
        GLint inUse = 0;  // This may happen in the middle of a pass.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &inUse);
        target.emplace(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(inUse));
        // Reached only for a new or resized target, whose former content is gone, so its picture
        // has to be drawn again.
        if (texture->subject) blankPictures_.push_back(texture);
    }
    return *target;
}

void TextureStore::DropUnused() {
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace qs
