/*
 * Assembles the parts of a look editor. BuildLookPreview puts a figure and a camera of its own in
 * a remote spot, and that camera draws into a texture; AddPreviewStage then lays the texture over
 * a backdrop, so the preview has to exist before its stage. The other functions make the grid
 * around it: cell templates, swatches, the mark for the chosen one, a dot and a drawn placeholder
 * picture.
 */
#include "campus/screens/LookParts.h"

#include "campus/figure/Dressers.h"
#include "campus/figure/Figure.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "foundation/profile/ProfileData.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/journal/UIJournalCustomisationOption.h"

namespace qs {
namespace {

constexpr Colour cellColour = Colour::Hex(0xF1E7D2);
constexpr Colour pencil = Colour::Hex(0xC9BA9B);
constexpr float cellRadius = 12;

}  // namespace

LookPreview BuildLookPreview(int studio) {
    // Far below the dungeon, beyond the sight of every other camera.
    SceneObject& root = CreateObject("Look Preview");
    // Studios stand 20 units apart, so studio 3 is at x = 60. The camera sees no further than its
    // far plane of 8, which keeps the neighbours out of the picture.
    root.SetPosition({20 * float(studio), -500, 0});

    SceneObject& model = root.AddChild("Model");
    model.SetLocalRotation(Quaternion::Yaw(162));
    const Figure figure = BuildFigure(model, FigureRole::Preview);
    Wardrobe& wardrobe = AddPreviewWardrobe(root, figure.mesh);
    wardrobe.profileData = Shared<ProfileData>::New();

    SceneObject& lens = root.AddChild("Camera", {0, 1.15F, -4});
    // LookAt is given a world point, hence the conversion: the bare offset would lie near the
    // world's origin, some 500 units above the studio.
    lens.LookAt(root.TransformPoint({0, 0.72F, 0}));
    auto& camera = lens.Add<Camera>();
    camera.fieldOfView = 23.5F;
    camera.farPlane = 8;
    camera.background = Colour::clear;
    camera.studioLighting = true;
    camera.target = Texture::RenderTarget(512, 768);
    // Off until the caller enables it, so an editor that isn't open draws no figure.
    camera.SetEnabled(false);
    return {model, figure.mesh, wardrobe, camera, camera.target};
}

Ui AddPreviewStage(Ui parent, const LookPreview& preview) {
    const Ui stage = parent.Box(theme::accentSoft, {}, 16).Named("Preview");
    stage.Box(Colour::white.WithAlpha(0.55F), {150, 150}, theme::round).Anchor(Align::Centre, {0, 14});
    const Ui shadow = stage.Box(theme::ink.WithAlpha(0.1F), {96, 96}, theme::round).Pivot({0.5F, 0.5F});
    // Both anchors share one point, so the shadow keeps its own size at 8.5% of the stage's
    // height, whatever size the caller picks.
    shadow.rect().anchorMin = shadow.rect().anchorMax = {0.5F, 0.085F};
    shadow.object().SetLocalScale({1, 0.2F, 1});
    stage.Image(preview.picture).Fill();
    return stage;
}

void BuildPictureCell(SceneObject& root) {
    const Ui button = Ui(root).Background(cellColour, cellRadius);
    button.Add<Button>().dimsWhenInert = false;
    auto& cell = button.Add<UIJournalCustomisationOption>();
    cell.materialDISABLED = Colour::Bytes(70, 60, 60, 110);

    // Made before the padlock and the dot, because the button's first child is the one that takes
    // the highlighter.
    const Ui frame = button.Child("Frame").Fill().AsColumn().Pad(4).Gap(0);
    cell.itemImage = frame.Image().Grow();
    const auto caption = frame.Text(theme::label.Sized(10)).Centred().Inactive();
    caption->maxLines = 2;
    caption->smallestScale = 0.8F;
    cell.caption = caption;
    cell.padlock = button.Icon("lock", 14, theme::muted).Anchor(Align::BottomRight, {4, 4}).Inactive();
    cell.notificationDot = AddNotificationDot(button);
}

void BuildEmptyCell(SceneObject& root) {
    // It holds a place in the last row and draws nothing: a tile there reads as a missing choice.
    Ui(root).Named("Filler");
}

UiOf<Button> AddSwatch(Ui grid, Colour colour, std::string name) {
    const Ui swatch = grid.Child(std::move(name)).Background(Colour::clear, theme::round);
    swatch.Add<Button>();
    swatch.Box(colour, {}, theme::round).Fill(4.5F).Outline(theme::ink.WithAlpha(0.15F));
    return swatch;
}

UiOf<Image> AddHighlighter(Ui parent, float radius) {
    const auto wash = parent.Box(theme::accent, {}, radius).Named("Highlighter").Fill();
    wash->tint = Colour::white.WithAlpha(0.2F);
    wash.Ensure<Canvas>();
    return wash.Outline(theme::accent, 2.5F);
}

NotificationDot AddNotificationDot(Ui parent, Vector2 offset) {
    const auto dot = parent.Box(theme::danger, {13, 13}, theme::round).Named("Dot").Outline(Colour::white, 2);
    return {dot.Anchor(Align::TopRight, offset).SwitchedOff()};
}

TexturePtr BlankPicture() {
    // Drawn on the first call and shared by every later one, so no caller may alter it.
    static const TexturePtr picture = [] {
        constexpr int pixels = 128;
        constexpr float radius = 30;
        Bitmap bitmap = Bitmap::Filled(pixels, pixels, Colour::clear);
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const Vector2 point = Vector2{float(x), float(y)} - Vector2{pixels - 1, pixels - 1} / 2;
                const float toRing = std::abs(point.Length() - radius);
                // Distance to the diagonal x = y is |x - y| / √2, about 0.7 of the difference.
                // Infinity outside the ring ends the stroke there.
                const float toStroke =
                    point.Length() < radius ? std::abs(point.x - point.y) * 0.7F : infinity;
                // Full strength up to 3 pixels from a line, nothing from 5 on: at 4 the alpha is
                // 2.5 - 2 = 0.5, which softens the edge.
                bitmap.Set(x, y, pencil.WithAlpha(Clamp01(2.5F - std::min(toRing, toStroke) / 2)));
            }
        }
        return std::make_shared<Texture>(std::move(bitmap));
    }();
    return picture;
}

}  // namespace qs
