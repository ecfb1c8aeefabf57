/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType. Shape cuts a text into runs that
 * share one face, and ShapeRun turns each into glyphs measured in ems, so that the result holds at
 * any size. Each glyph carries the index of its face, by which Rasterise later finds the outlines
 * again. All faces are opened when the object is made, so a missing font shows at once and not
 * when it is first used.
 */
#include "engine/ui/desktop/FreeTypeFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Peer.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/ui/Fonts.h"

namespace qs {
namespace {

// The values index both fontFiles and faces_, and are stored in each GlyphId, so the three must
// keep the same order.
enum FaceName : std::uint16_t { Regular, Italic, SemiBold, SemiBoldItalic, Heading, Emoji, Icons };

struct FontFile {
    const char* path;
    const char* package;
};

/// In the order of FaceName.
constexpr FontFile fontFiles[] = {
    {"opentype/inter/Inter-Regular.otf", "fonts-inter"},
    {"opentype/inter/Inter-Italic.otf", "fonts-inter"},
    {"opentype/inter/Inter-SemiBold.otf", "fonts-inter"},
    {"opentype/inter/Inter-SemiBoldItalic.otf", "fonts-inter"},
    {"truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
    {"truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
     "fonts-material-design-icons-iconfont"},
};

// Frees a C library's object with that library's own function. The function is part of the type,
// so the deleter holds no pointer that could be null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// These three characters act on the one before them, so Shape never lets them start a new run.
constexpr char32_t joiner = 0x200D;
constexpr char32_t asEmoji = 0xFE0F;
constexpr char32_t keycap = 0x20E3;

Fonts::Picture FromCoverage(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    const int width = int(source.width);
    const int height = int(source.rows);
    // The vertical offset is that of the bottom edge: a glyph that reaches 9 pixels above the
    // baseline and has 12 rows starts at -3.
    Fonts::Picture picture{Bitmap::Filled(width, height, Colour::white), slot.bitmap_left,
                           slot.bitmap_top - height};
    for (int y = 0; y < height; ++y) {
        // Rows are read from the last to the first, because the picture begins at the bottom. Only
        // alpha is written; the white stays for tinting.
        const unsigned char* row = source.buffer + std::ptrdiff_t{height - 1 - y} * source.pitch;
        for (int x = 0; x < width; ++x) picture.pixels.rgba[(y * width + x) * 4 + 3] = row[x];
    }
    return picture;
}

/// Emoji are stored at one large size, in BGRA with alpha multiplied in; this averages them down.
Fonts::Picture FromColour(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& source = slot.bitmap;
    const int sourceWidth = int(source.width);
    const int sourceHeight = int(source.rows);
    const int width = std::max(int(std::lround(float(sourceWidth) * scale)), 1);
    const int height = std::max(int(std::lround(float(sourceHeight) * scale)), 1);
    Fonts::Picture picture{Bitmap::Filled(width, height, Colour::clear), int(float(slot.bitmap_left) * scale),
                           int(std::lround(float(slot.bitmap_top) * scale)) - height, true};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            float count = 0;
            // The source pixels that a target pixel touches, at least one. Where the sizes do not
            // divide, neighbours share some: from 5 columns to 2, the first takes 0 to 2 and the
            // second 2 to 4.
            for (int v = y * sourceHeight / height; v * height < (y + 1) * sourceHeight; ++v) {
                for (int u = x * sourceWidth / width; u * width < (x + 1) * sourceWidth; ++u) {
                    const unsigned char* pixel =
                        source.buffer + std::ptrdiff_t{v} * source.pitch + std::ptrdiff_t{u} * 4;
                    sum = sum + Colour::Bytes(pixel[2], pixel[1], pixel[0], pixel[3]);
                    ++count;
                }
            }
            // Dividing by the summed alpha undoes the multiplication and keeps clear pixels from
            // darkening the edge: one opaque red and one clear pixel give pure red at alpha 0.5.
            if (sum.a > 0)
                picture.pixels.Set(x, height - 1 - y, (sum * (1 / sum.a)).WithAlpha(sum.a / count));
        }
    }
    return picture;
}

class FreeTypeFonts final : public Fonts {
public:
    explicit FreeTypeFonts(const std::filesystem::path& folder) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw StartupError("The font library could not be started.");
        library_.reset(library);
        for (const FontFile& file : fontFiles) faces_.push_back(Open(folder / file.path, file.package));
    }

    std::vector<Glyph> Shape(std::string_view text, Style style) override {
        std::vector<Glyph> glyphs;
        std::size_t runStart = 0;
        FaceName runFace = Regular;
        for (std::size_t offset = 0; offset < text.size();) {
            const std::size_t start = offset;
            const char32_t character = NextCharacter(text, offset);
            std::size_t ahead = offset;
            const char32_t next = ahead < text.size() ? NextCharacter(text, ahead) : 0;
            // Keeps a sequence whole, as HarfBuzz can only join characters within one run. In the
            // keycap for 1, the digit picks the emoji face because asEmoji follows, and the other
            // two stay with it.
            const bool continues = character == joiner || character == asEmoji || character == keycap;
            const FaceName face = continues ? runFace : FaceFor(character, next, style);
            if (face == runFace) continue;
            // When the very first character needs another face than Regular, this run is empty and
            // ShapeRun skips it.
            ShapeRun(text, runStart, start, runFace, glyphs);
            runStart = start;
            runFace = face;
        }
        ShapeRun(text, runStart, text.size(), runFace, glyphs);
        return glyphs;
    }

    std::optional<GlyphId> Icon(const std::string& name) override {
        // A name that is not found stays in the map as an empty entry, so its error is logged just
        // once.
        const auto [entry, isNew] = icons_.try_emplace(name);
        if (!isNew) return entry->second;

        // The icon font draws each name as one ligature.
        std::vector<Glyph> glyphs;
        ShapeRun(name, 0, name.size(), Icons, glyphs);
        // Without a matching ligature the letters come out as separate glyphs.
        if (glyphs.size() == 1) {
            entry->second = glyphs[0].id;
        } else {
            Log::Error("There is no icon named '{}'", name);
        }
        return entry->second;
    }

    Picture Rasterise(GlyphId glyph, int pixelSize, float shift) override {
        FT_Face face = faces_[glyph.face].outlines.get();
        if (glyph.face == Emoji) {
            if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) != 0)
                return {};
            if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
            // The stored size is fixed, so the picture is scaled instead: 20 pixels from a size of
            // 100 gives 0.2.
            return FromColour(*face->glyph, float(pixelSize) / float(face->size->metrics.y_ppem));
        }
        FT_Set_Pixel_Sizes(face, 0, pixelSize);
        const int hinting = glyph.face == Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
        if (FT_Load_Glyph(face, glyph.index, FT_Int32(hinting | FT_LOAD_NO_BITMAP)) != 0) return {};
        // Outline coordinates are in 64ths of a pixel, so a shift of 0.25 becomes 16. This must
        // come before rendering, and needs an outline, hence FT_LOAD_NO_BITMAP above.
        FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift * 64), 0);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
        return FromCoverage(*face->glyph);
    }

private:
    struct Face {
        Owned<FT_FaceRec, FT_Done_Face> outlines;
        Owned<hb_font_t, hb_font_destroy> shaper;
    };

    Face Open(const std::filesystem::path& path, const char* package) const {
        FT_Face outlines = nullptr;
        if (FT_New_Face(library_.get(), path.c_str(), 0, &outlines) != 0) {
            throw StartupError(
                Format("The font {} cannot be read. Install the package {}.", path.string(), package));
        }
        // HarfBuzz counts references: the font keeps the face and the face keeps the file, so
        // these two may be let go here.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        Face face;
        face.outlines.reset(outlines);
        face.shaper.reset(hb_font_create(tables.get()));
        return face;
    }

    bool Has(FaceName face, char32_t character) const {
        // Index 0 is the glyph for a missing character.
        return FT_Get_Char_Index(faces_[face].outlines.get(), character) != 0;
    }

    // Emoji come first when asked for or from 0x1F000 up, then the heading face, then the body
    // face. A heading that is italic, or lacks the character, falls back to a semi-bold body face.
    // What no face has stays with the body face.
    FaceName FaceFor(char32_t character, char32_t next, Style style) const {
        const bool strong = style.bold || style.font != Font::Body;
        const FaceName body =
            style.italic ? (strong ? SemiBoldItalic : Italic) : (strong ? SemiBold : Regular);
        if ((next == asEmoji || character >= 0x1F000) && Has(Emoji, character)) return Emoji;
        if (style.font == Font::Heading && !style.italic && Has(Heading, character)) return Heading;
        return !Has(body, character) && Has(Emoji, character) ? Emoji : body;
    }

    void ShapeRun(std::string_view text, std::size_t start, std::size_t end, FaceName face,
                  std::vector<Glyph>& glyphs) const {
        if (start == end) return;
        hb_font_t* shaper = faces_[face].shaper.get();
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        // Passes the whole text with the run's range, so that clusters count bytes from the start
        // of the text and not of the run.
        hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), unsigned(start), int(end - start));
        // Set before the guess, which fills in only what is still unset; every run therefore goes
        // from left to right.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper, buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float em = float(hb_face_get_upem(hb_font_get_face(shaper)));
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph index. The places are in font units: an
            // advance of 1400 at 2000 units to the em is 0.7.
            glyphs.push_back({{face, std::uint16_t(infos[i].codepoint)},
                              infos[i].cluster,
                              float(places[i].x_advance) / em,
                              float(places[i].x_offset) / em,
                              float(places[i].y_offset) / em});
        }
    }

    // Declared before faces_, so it is destroyed after them; FreeType's faces must not outlive
    // their library.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    std::vector<Face> faces_;
    std::unordered_map<std::string, std::optional<GlyphId>> icons_;
};

}  // namespace

void InstallFonts() {
    // The fonts are opened before Install is called, so a StartupError leaves the peer without
    // any.
    Peer::Current().Install<Fonts>(std::make_shared<FreeTypeFonts>(Service<Settings>().Text("fonts.folder")));
}

}  // namespace qs
