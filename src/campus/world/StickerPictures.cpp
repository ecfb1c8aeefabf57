/*
 * Draws the passport's stickers as thin stacked meshes and offers each as a picture.
 * StickerPicture makes the texture and gives it a function that calls StickerMesh, which picks a
 * design by kind; the designs are put together from Layer, Write and Emblem. Depth decides what
 * covers what: layers step towards the viewer by 0.02 each, writing lies at -0.3 and emblems at
 * -0.4, so both stay in front of the flat layers.
 */
#include <map>

#include "campus/world/ItemModels.h"
#include "campus/world/Paints.h"
#include "campus/world/Passport.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Picture.h"

namespace qs {
namespace {

using namespace paints;
using Outline = MeshBuilder::Outline;

// A sticker lies in x and y and is seen from -z. A round one has radius 1; a ticket is 4 by 2.

/// The pen's strokes for a character, in a box 2 wide and 4 high.
std::vector<Outline> StrokesOf(char character) {
    // Only the characters that the stickers use are here. A sticker with a new word needs its
    // missing letters added first.
    switch (character) {
        case '0':
            return {{{1, 0},
                     {0.2F, 0.5F},
                     {0, 2},
                     {0.2F, 3.5F},
                     {1, 4},
                     {1.8F, 3.5F},
                     {2, 2},
                     {1.8F, 0.5F},
                     {1, 0}}};
        case '1': return {{{0.3F, 3.2F}, {1.2F, 4}, {1.2F, 0}}};
        case '2': return {{{0, 3.2F}, {0.4F, 3.9F}, {1.3F, 4}, {2, 3.3F}, {1.8F, 2.3F}, {0, 0}, {2, 0}}};
        case '5':
            return {{{1.9F, 4},
                     {0.3F, 4},
                     {0.1F, 2.3F},
                     {1.2F, 2.5F},
                     {2, 1.8F},
                     {1.9F, 0.6F},
                     {1, 0},
                     {0, 0.4F}}};
        case 'X': return {{{0, 0}, {2.2F, 4}}, {{0, 4}, {2.2F, 0}}};
        case 'P':
            return {
                {{0.2F, 0}, {0.2F, 4}, {1.5F, 4}, {2.2F, 3.3F}, {2.2F, 2.4F}, {1.5F, 1.7F}, {0.2F, 1.7F}}};
        case 'F': return {{{0, 0}, {0, 4}, {2, 4}}, {{0, 2.1F}, {1.6F, 2.1F}}};
        case 'R':
            return {{{0, 0}, {0, 4}, {1.3F, 4}, {2, 3.3F}, {2, 2.5F}, {1.3F, 1.8F}, {0, 1.8F}},
                    {{1, 1.8F}, {2, 0}}};
        case 'E': return {{{2, 0}, {0, 0}, {0, 4}, {2, 4}}, {{0, 2.1F}, {1.6F, 2.1F}}};
        case 'L': return {{{0, 4}, {0, 0}, {2, 0}}};
        case 'I': return {{{1, 0}, {1, 4}}};
        case 'V': return {{{-0.2F, 4}, {1, 0}, {2.2F, 4}}};
        // Write still moves on by one place, so an unknown character leaves a gap.
        default: return {};
    }
}

// Centres the text on the given point. The strokes are 4 high, so the scale of height / 4 makes
// them as high as asked, not counting the pen's thickness.
void Write(MeshBuilder& mesh, std::string_view text, Vector2 centre, float height, Colour colour) {
    // A character is 2 wide, which leaves 1.2 between neighbours, less the width of the pen.
    constexpr float advance = 3.2F;
    constexpr float pen = 0.42F;
    mesh.Push({centre.x, centre.y, -0.3F}, {}, Vector3::one * height / 4).Paint(colour).Glow();
    // The last character adds its width of 2 but no gap. For \"20\" this gives -(3.2 + 2) / 2 =
    // -2.6; the second digit then starts at 0.6 and ends at 2.6, so the word is centred.
    float left = -(float(text.size() - 1) * advance + 2) / 2;
    for (const char character : text) {
        for (const Outline& stroke : StrokesOf(character)) {
            const auto at = [&](std::size_t index) {
                return Vector3{left + stroke[index].x, stroke[index].y - 2, 0};
            };
            for (std::size_t index = 0; index < stroke.size(); ++index) {
                // A ball on each point rounds the ends of the stroke and fills the corners between
                // its tubes.
                mesh.At(at(index)).Sphere(pen, 10);
                if (index > 0) mesh.Tube({at(index - 1), at(index)}, pen, 10);
            }
        }
        left += advance;
    }
    mesh.Pop();
}

/// A flat layer; a higher one lies over a lower.
void Layer(MeshBuilder& mesh, int layer, const Outline& outline, Colour colour, Vector2 place = {}) {
    // The plates are 0.01 thick and 0.02 apart, so neighbouring layers never touch. The glow goes
    // back to 0 so that it doesn't carry over to the next shape.
    mesh.Paint(colour).Glow().At({place.x, place.y, -0.02F * float(layer)}).Plate(outline, 0.01F).Glow(0);
}

// With both radii equal, the star's tips and notches lie on one circle.
Outline Circle(float radius) { return StarOutline(24, radius, radius); }

/// Stands a model out of the sticker, fitted into that size.
void Emblem(MeshBuilder& mesh, const MeshPtr& model, Vector2 place, float size, float tilt = 0) {
    const Bounds bounds = model->bounds;
    // The longer of width and height is fitted: a model 2 wide and 3 high, at size 1.05, is scaled
    // by 0.35. This is measured before the model is turned, so the visible size can differ a
    // little.
    const float scale = size / std::max(bounds.Size().x, bounds.Size().y);
    // The outer Push flattens the depth to 0.3 after the inner one has turned the model. In a
    // single Push the model would be squashed along its own axis instead of the line of sight.
    mesh.Push({place.x, place.y, -0.4F}, {0, 0, tilt}, {1, 1, 0.3F})
        .Push({}, {8, 200, 0}, Vector3::one * scale);
    // Moves the model's centre to the origin, so that it turns about its middle, wherever its own
    // origin is. The two Pops match the two Pushes above.
    mesh.At(-bounds.Centre()).Append(*model).Pop().Pop();
}

// The names stand in the order of Faction's values, which index them directly; change the two
// together.
MeshPtr EmblemOf(Faction faction) {
    constexpr const char* models[factionCount] = {"gamepad", "clapperboard", "paintbrush",
                                                  "duck",    "pennant",      "prospectus"};
    return ItemModel(models[int(faction)]);
}

// Only the values below facultyCount have a colour of their own to ask for; the others get teal.
Colour ColourOf(Faction faction) {
    return int(faction) < facultyCount ? ProfileDataExtensions::GetColour(faction) : teal;
}

// The rim is a darker white, so that it still stands out from the disc after tinting.
void Rosette(MeshBuilder& mesh) {
    Layer(mesh, 0, StarOutline(14, 1, 0.88F), Colour::white.Shaded(0.78F));
    Layer(mesh, 1, Circle(0.8F), Colour::white);
}

void XpSticker(MeshBuilder& mesh, std::string_view amount) {
    Rosette(mesh);
    // \"100\" spans 8.4 units, which is 1.05 at this smaller height. At 0.62 it would be 1.3 and
    // crowd the disc, which is 1.6 across.
    Write(mesh, amount, {0, 0.16F}, amount.size() > 2 ? 0.5F : 0.62F, ink);
    Write(mesh, "XP", {0, -0.46F}, 0.24F, ink);
}

void Ticket(MeshBuilder& mesh, Colour colour, const MeshPtr& model, std::string_view word) {
    // Takes half the width and half the height. The corners are cut by 0.2, and each short side
    // has a notch 0.2 deep at its middle.
    const auto shape = [](float x, float y) {
        return Outline{{-x + 0.2F, -y}, {x - 0.2F, -y}, {x, -y + 0.2F}, {x, -0.25F},    {x - 0.2F, 0},
                       {x, 0.25F},      {x, y - 0.2F},  {x - 0.2F, y},  {-x + 0.2F, y}, {-x, y - 0.2F},
                       {-x, 0.25F},     {-x + 0.2F, 0}, {-x, -0.25F},   {-x, -y + 0.2F}};
    };
    // A ticket 4 wide becomes 2, about as wide as it is high, so it fills the square; the texture
    // of 320 by 160 then restores its shape.
    mesh.Push({}, {}, {0.5F, 1, 0.5F});  // Pictures are framed as squares, and this one is then stretched.
    Layer(mesh, 0, shape(2, 0.95F), colour.Shaded(0.7F));
    Layer(mesh, 1, shape(1.9F, 0.85F), colour);
    Layer(mesh, 2, Circle(0.7F), Lerp(colour, Colour::white, 0.6F), {-0.92F, 0});
    Emblem(mesh, model, {-0.92F, 0}, 1.05F, 8);
    Write(mesh, word, {0.72F, 0.16F}, 0.52F, theme::TextOn(colour));
    // The stars are 0.4 apart, with the middle one at 0.72, right below the centre of the word.
    for (const float x : {0.32F, 0.72F, 1.12F})
        Layer(mesh, 2, StarOutline(5, 0.17F, 0.08F), cream, {x, -0.48F});
    mesh.Pop();
}

void Medal(MeshBuilder& mesh, Faction faction) {
    const Colour colour = ColourOf(faction);
    // The ribbon's two tails are on the lowest layer, so the medal hides their upper ends.
    mesh.Mirrored([&](int) {
        Layer(mesh, 0, {{0.1F, -0.5F}, {0.55F, -0.4F}, {0.85F, -1.15F}, {0.56F, -1.08F}, {0.38F, -1.32F}},
              colour.Shaded(0.75F));
    });
    Layer(mesh, 1, StarOutline(20, 1, 0.9F), gold);
    Layer(mesh, 2, Circle(0.82F), cream);
    Layer(mesh, 3, Circle(0.76F), colour);
    Layer(mesh, 4, Circle(0.56F), Lerp(colour, Colour::white, 0.6F));
    Emblem(mesh, EmblemOf(faction), {}, 0.95F, -10);
}

void Attendance(MeshBuilder& mesh, Faction faculty) {
    const Colour colour = ColourOf(faculty);
    Layer(mesh, 0, Circle(1), colour);
    Layer(mesh, 1, Circle(0.9F), Lerp(colour, Colour::white, 0.8F));
    for (int scrap = 0; scrap < 12; ++scrap) {
        // One scrap every 30 degrees, starting at 8, on a ring of radius 0.74. The colours repeat
        // when the palette has fewer than twelve.
        const float angle = Radians(30 * float(scrap) + 8);
        Layer(mesh, 2, StarOutline(5, 0.08F, 0.04F), party[scrap % party.size()],
              Vector2{std::sin(angle), std::cos(angle)} * 0.74F);
    }
    // All three strings start at one point and fan out. The upright balloon is nearer to the
    // viewer and its string is longer, so it stands in front of and above the leaning pair.
    for (const float lean : {24.0F, -24.0F, 0.0F}) {
        mesh.Push({0, -0.7F, lean == 0 ? -0.5F : -0.2F}, {0, 0, lean}, {1, 1, 0.4F});
        const float length = lean == 0 ? 0.6F : 0.45F;
        mesh.Paint(ink)
            .Cylinder(0.012F, length, 4)
            .Smooth()
            .Paint(lean == 0 ? colour : Lerp(colour, Colour::white, 0.35F));
        mesh.At({0, length, 0}, {}, Vector3::one * 1.45F).Lathe(BalloonProfile(), 16).Pop();
    }
}

// Only Event and FactionQuestComplete read the faction; the attendance stickers each name their
// own faculty. A kind without a case would give an empty mesh.
MeshPtr StickerMesh(StickerType type, Faction faction) {
    MeshBuilder mesh;
    switch (type) {
        case StickerType::XP_5: XpSticker(mesh, "5"); break;
        case StickerType::XP_20: XpSticker(mesh, "20"); break;
        case StickerType::XP_50: XpSticker(mesh, "50"); break;
        case StickerType::XP_100: XpSticker(mesh, "100"); break;
        case StickerType::Event: Ticket(mesh, ColourOf(faction), EmblemOf(faction), "LIVE"); break;
        case StickerType::FactionQuestComplete: Medal(mesh, faction); break;
        case StickerType::FreeCoffee: Ticket(mesh, bark, ItemModel("coffee"), "FREE"); break;
        case StickerType::Free3DPrint: Ticket(mesh, teal, ItemModel("rocket"), "FREE"); break;
        case StickerType::FreePopCorn: Ticket(mesh, sky, ItemModel("popcorn"), "FREE"); break;
        case StickerType::Balloon_Attend_AA: Attendance(mesh, Faction::animationArts); break;
        case StickerType::Balloon_Attend_CT: Attendance(mesh, Faction::creativeTech); break;
        case StickerType::Balloon_Attend_FA: Attendance(mesh, Faction::filmArts); break;
        case StickerType::Balloon_Attend_VC: Attendance(mesh, Faction::visualCommunication); break;
        case StickerType::Stickers:
            Rosette(mesh);
            Layer(mesh, 2, StarOutline(5, 0.65F, 0.3F), ink);
            break;
    }
    return mesh.Build();
}

}  // namespace

// This relies on the order of StickerType's values. A kind inserted up to XP_100 counts as a
// quarter, and one between FreeCoffee and FreePopCorn as a ticket, so look here when the enum
// changes.
StickerSize SizeOfSticker(StickerType type) {
    if (type <= StickerType::XP_100 || type == StickerType::Stickers) return StickerSize::Quarter;
    const bool isTicket =
        type == StickerType::Event || (type >= StickerType::FreeCoffee && type <= StickerType::FreePopCorn);
    return isTicket ? StickerSize::Half : StickerSize::Whole;
}

TexturePtr StickerPicture(StickerType type, Faction faction) {
    constexpr int size = 320;
    // Tickets get 320 by 160, the other kinds 320 by 320. Each call makes a new texture; nothing
    // is kept for reuse here.
    const TexturePtr picture =
        Texture::RenderTarget(size, SizeOfSticker(type) == StickerSize::Half ? size / 2 : size);
    // Captures copies, because the picture may ask for its model after this function has returned.
    const auto models = [=] { return std::vector<Model>{{StickerMesh(type, faction)}}; };
    picture->subject = std::make_shared<PictureSubject>(models, PictureOptions{.yaw = 0, .pitch = 0});
    return picture;
}

}  // namespace qs
