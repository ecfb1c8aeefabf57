/*
 * Converts pictures between JPEG or PNG bytes and rows of RGBA pixels, and reads or writes single
 * pixels. Files keep the top row first while the pixels here start at the bottom, so each decoder
 * and encoder turns the rows over. Decoding reports failure by returning nothing, whereas a failed
 * JPEG encoding throws.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>
#include <turbojpeg.h>

#include "engine/core/Maths.h"

namespace qs {
namespace {

using Jpeg = std::unique_ptr<void, decltype(&tjDestroy)>;

// Both decoders ask this after reading only the header, before memory for the pixels is taken. The
// largest picture needs 8192 * 8192 * 4 bytes, or 256 MiB.
bool IsSensibleSize(int width, int height) {
    constexpr int longestSide = 8192;
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

std::optional<Bitmap> DecodeJpeg(const unsigned char* data, std::size_t size) {
    const Jpeg jpeg(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    if (tjDecompressHeader(jpeg.get(), const_cast<unsigned char*>(data), size, &width, &height) != 0)
        return {};
    if (!IsSensibleSize(width, height)) return {};
    Bitmap bitmap = Bitmap::Filled(width, height, Colour::clear);
    // The first flag gives rows from the bottom; the second makes a progressive file with an
    // excessive number of scans fail rather than take very long.
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS;
    if (tjDecompress2(jpeg.get(), data, size, bitmap.rgba.data(), width, 0, height, TJPF_RGBA, flags) != 0)
        return {};
    return bitmap;
}

std::optional<Bitmap> DecodePng(const unsigned char* data, int size) {
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || !IsSensibleSize(width, height))
        return {};
    // The 4 asks for RGBA whatever the file holds, so channels tells only what was in the file and
    // is not used for the layout.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return {};
    Bitmap bitmap = Bitmap::Filled(width, height, Colour::clear);
    const std::size_t row = std::size_t(width) * 4;
    // With 3 rows, row 0 here is copied from row 2 of the file.
    for (int y = 0; y < height; ++y)
        std::memcpy(&bitmap.rgba[y * row], pixels.get() + (height - 1 - y) * row, row);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Colour colour) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    // The vector starts out as zeros, which serve as the clear colour.
    if (colour == Colour::clear || bitmap.rgba.empty()) return bitmap;
    bitmap.Set(0, 0, colour);
    // Each byte repeats the one four places before it, so the first pixel spreads through the
    // picture and has to be set beforehand.
    for (std::size_t i = 4; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = bitmap.rgba[i - 4];
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(data, bytes.size());
    if (bytes.starts_with("\x89PNG")) return DecodePng(data, int(bytes.size()));
    return {};
}

std::string Bitmap::EncodeJpeg(int quality) const {
    const Jpeg jpeg(tjInitCompress(), tjDestroy);
    // Room for the worst case. The call below gets this as the capacity and replaces it with the
    // length written, to which the string is then cut.
    unsigned long size = tjBufSize(width, height, TJSAMP_420);
    std::string bytes(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    // Without reallocation the library must write into the string's own memory, which it could not
    // replace.
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC;
    if (tjCompress2(jpeg.get(), rgba.data(), width, 0, height, TJPF_RGBA, &out, &size, TJSAMP_420, quality,
                    flags)) {
        throw std::runtime_error(tjGetErrorStr2(jpeg.get()));
    }
    bytes.resize(size);
    return bytes;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), std::size_t(size));
    };
    const int row = width * 4;
    // Starts at the last row and steps backwards: a picture of 2 by 3 has rows of 8 bytes, read
    // from 16, then 8, then 0.
    stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data() + rgba.size() - row, -row);
    return bytes;
}

Colour Bitmap::At(int x, int y) const {
    // Callers keep x below the width, as the check covers only the end of the whole picture.
    const std::uint8_t* pixel = &rgba.at((std::size_t(y) * width + x) * 4);
    return Colour::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Colour colour) {
    std::uint8_t* pixel = &rgba.at((std::size_t(y) * width + x) * 4);
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
        *pixel++ = std::uint8_t(std::lround(Clamp01(channel) * 255));
    }
}

}  // namespace qs
