#pragma once

#include "campus/figure/Anatomy.h"

/// The meshes of the wardrobe's pieces. Each is modelled life size, around the centre of the head.
namespace qs::pieces {

/// The dresser recolours the slots between the first and the last.
enum Slot { OwnColours, HairColour, TeamLight, TeamMid, TeamDark, Glass, SlotCount };

struct Recipe {
    std::string_view itemID;
    void (*model)(MeshBuilder& mesh);
};

std::vector<Recipe> Hats();
std::vector<Recipe> HairStyles();
std::vector<Recipe> FacePieces();

/// The blades of the propeller hat, which turn about z.
const MeshPtr& Propeller();
constexpr Vector3 propellerHub{0, 0.345F, 0};

/// A smooth sheet through `point(u, v)`, both from 0 to 1. Seen from its front, u runs leftwards as v runs
/// down; so yaw may rise with u where pitch falls with v. It is shaded from `top` at v = 0 to `bottom`.
void AddSheet(MeshBuilder& mesh, int columns, int rows, const std::function<Vector3(float u, float v)>& point,
              Colour top = Colour::white, Colour bottom = Colour::white);

/// A shell over the crown, down to the pitch that `edge` gives for each yaw from -180 to 180.
struct Cap {
    std::function<float(float yaw)> edge;
    float lift = 0.024F;
    float hang = 0;  ///< From 0, where it hugs the head below the ears, to 1, where it falls straight.
    int columns = 36;
    Colour top = Colour::white;
    Colour bottom = Colour::Hex(0xD2CCD6);
};
void AddCap(MeshBuilder& mesh, const Cap& cap);

/// A five-pointed star for MeshBuilder::Plate.
MeshBuilder::Outline Star(float radius);

}  // namespace qs::pieces
