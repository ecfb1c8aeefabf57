#pragma once

#include "engine/ui/Ui.h"
#include "screens/journal/NotificationDot.h"

/// What a look editor is made of.
namespace qs {

class Camera;
class SkinnedMeshRenderer;
class UIJournalCustomisationOption;
class Wardrobe;

/// A figure in a studio of its own, and the picture that its camera takes while it is enabled.
struct LookPreview {
    SceneObject& model;
    SkinnedMeshRenderer& mesh;
    Wardrobe& wardrobe;
    Camera& camera;
    TexturePtr picture;  ///< Upright, 2 by 3, on a clear ground.
};

/// Each editor takes another `studio` number, so that no camera sees another's figure.
LookPreview BuildLookPreview(int studio);

/// Shows a preview's picture on a soft backdrop. The handle is the backdrop's, for the caller to size.
Ui AddPreviewStage(Ui parent, const LookPreview& preview);

/// A template: a button with a picture, a padlock, a caption and a dot. Its first child takes the
/// highlighter.
void BuildPictureCell(SceneObject& root);

/// A template: a place in a grid where nothing is.
void BuildEmptyCell(SceneObject& root);

/// A round button of that colour, which takes a highlighter directly.
UiOf<Button> AddSwatch(Ui grid, Colour colour, std::string name);

/// Marks the chosen cell or swatch; move it under that. Its image is a wash that takes the faction's colour.
UiOf<Image> AddHighlighter(Ui parent, float radius);

/// A hidden dot at the top right corner.
NotificationDot AddNotificationDot(Ui parent, Vector2 offset = {-3, -3});

/// The picture of wearing nothing.
TexturePtr BlankPicture();

}  // namespace qs
