#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/desktop/Gl.h"

namespace qs {

/// The GPU's copies of textures. A copy lives as long as its Texture.
class TextureStore {
public:
    /// Uploads it first when it is new or has changed. None binds plain white.
    void Bind(const TexturePtr& texture);

    /// Where to draw a render target. What is drawn there has its alpha multiplied in.
    gl::Target& TargetOf(const TexturePtr& texture);

    /// The pictures of models that were met for the first time since the last call, and are still blank.
    std::vector<TexturePtr> TakeBlankPictures() { return std::exchange(blankPictures_, {}); }

    void DropUnused();

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned version = 0;
        int width = 0;
        int height = 0;
        gl::Texture name;
        std::optional<gl::Target> target;
    };

    Copy& CopyOf(const TexturePtr& texture);

    std::unordered_map<const Texture*, Copy> copies_;
    std::vector<TexturePtr> blankPictures_;
    TexturePtr white_ = std::make_shared<Texture>(Bitmap::Filled(1, 1, Colour::white));
};

}  // namespace qs
