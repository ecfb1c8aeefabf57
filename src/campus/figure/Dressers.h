#pragma once

#include "engine/render/Picture.h"
#include "foundation/profile/Faction.h"
#include "player/wardrobe/Wardrobe.h"

namespace qs {

/// Adds the scene's main dresser, and gives the catalogue's pieces their meshes and pictures.
void BuildMainWardrobe();

/// Adds a dresser of a look editor's own to `object`.
Wardrobe& AddPreviewWardrobe(SceneObject& object, SkinnedMeshRenderer& figure);

/// The piece with its mesh and picture; a StartupError when the catalogue has none of that ID.
WardrobeItem& WardrobePiece(std::string_view itemID);

/// The piece by itself and life size, around the centre of the head that would wear it: for a find.
Model WardrobePieceModel(std::string_view itemID);

/// A figure in outfit 0 to 8, in the colours of a faction, for the cells of a look editor.
TexturePtr OutfitPicture(int shirtPantsIndex, Faction faction);

}  // namespace qs
