/*
 * Draws flat lists of coloured quads over a window and compares single pixels of the screenshot.
 * AddQuad fills a DrawList, the list is handed to FlatLayers by pointer, and Screenshot renders
 * it, so a list has to outlive the frames that show it.
 */
#include "engine/device/Screen.h"
#include "engine/render/DrawList.h"
#include "support/TestWindow.h"

namespace qs {
namespace {

constexpr Colour red{1, 0, 0, 1};
constexpr Colour blue{0, 0, 1, 1};

// Indices count from the list's own vertices. A second quad has first = 4, so it adds 4, 5, 6, 4,
// 6, 7 with firstIndex 6.
void AddQuad(DrawList& list, Rect area, Colour colour, DrawList::Batch batch = {}) {
    const auto first = std::uint32_t(list.vertices.size());
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}})
        list.vertices.push_back({area.min + Scale(area.Size(), uv), uv, colour});
    batch.firstIndex = std::uint32_t(list.indices.size());
    batch.indexCount = 6;
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
    list.batches.push_back(batch);
}

using Flat = PeerTest;

TEST_F(Flat, BlendsAndClipsAndFollowsATextureAndTheWindow) {
    OpenTestWindow(peer, 100, 100);
    const auto texture = std::make_shared<Texture>(Bitmap::Filled(1, 1, blue));
    DrawList list;
    AddQuad(list, {{0, 0}, {200, 200}}, red);
    AddQuad(list, {{0, 0}, {200, 200}}, {1, 1, 1, 0.5F}, {texture, Rect{{0, 0}, {50, 20}}});
    Service<FlatLayers>().screen = {&list};

    Bitmap picture = Screenshot(peer);
    // Half-transparent white times the blue texture over red gives half of each. The clip ends at
    // y = 20, so y = 30 keeps the plain red.
    EXPECT_THAT(picture.At(10, 10), IsColour({0.5F, 0, 0.5F}));
    EXPECT_THAT(picture.At(10, 30), IsColour(red));

    texture->Edit() = Bitmap::Filled(2, 2, Colour::black);
    Screen::Resize({200, 150}, false);
    picture = Screenshot(peer);
    // The edited texture is black, so only half of the red is left.
    EXPECT_THAT(picture.At(10, 10), IsColour({0.5F, 0, 0}));
    // This pixel exists only in the enlarged window.
    EXPECT_THAT(picture.At(190, 140), IsColour(red));
}

TEST(Windows, TwoPeersDrawTheirOwnPictures) {
    DrawList lists[2];
    // Declared after the lists, so the peers that point to them are destroyed first.
    TestPeer peers[2];
    for (const int i : {0, 1}) {
        OpenTestWindow(peers[i], 64, 64);
        AddQuad(lists[i], {{0, 0}, {64, 64}}, i == 0 ? red : blue);
        peers[i].Get<FlatLayers>().screen = {&lists[i]};
    }
    EXPECT_THAT(Screenshot(peers[0]).At(5, 5), IsColour(red));
    EXPECT_THAT(Screenshot(peers[1]).At(5, 5), IsColour(blue));
}

}  // namespace
}  // namespace qs
