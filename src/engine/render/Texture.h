#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace qs {

struct PictureSubject;

/// A picture to draw with: pixels from memory, or what a camera renders into it. It needs no GPU; the
/// renderer uploads it when it is first drawn and again whenever its version has changed.
class Texture {
public:
    explicit Texture(Bitmap pixels) : pixels_(std::move(pixels)) {}

    /// For a camera to draw into; it holds no pixels in memory.
    static std::shared_ptr<Texture> RenderTarget(int width, int height) {
        return std::make_shared<Texture>(Bitmap{width, height});
    }

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    bool IsRenderTarget() const { return pixels_.rgba.empty(); }
    const Bitmap& Pixels() const { return pixels_; }
    unsigned Version() const { return version_; }

    /// The pixels, to be changed or replaced before the frame is drawn.
    Bitmap& Edit() {
        ++version_;
        return pixels_;
    }

    bool repeat = false;
    bool mipmaps = false;  ///< For a picture that is seen from afar and seldom changes.

    /// What a render target shows when no camera draws into it; see PictureOf.
    std::shared_ptr<const PictureSubject> subject;

private:
    Bitmap pixels_;
    unsigned version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace qs
