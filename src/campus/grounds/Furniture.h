#pragma once

#include "campus/grounds/Scenery.h"

/// Indoor things, sized for people 1.2 m tall. Each faces +z.
namespace qs::props {

constexpr float tableHeight = 0.6F;

void Table(Scenery& scene, Vector2 size, Colour top);
void Chair(Scenery& scene, Colour colour);
void CafeTable(Scenery& scene, Colour chairs);
void Sofa(Scenery& scene, Colour colour);
void Shelves(Scenery& scene);

/// A desk with a lit screen, and its chair in front.
void Workstation(Scenery& scene, Colour screen);

/// A small abstract picture, centred on the origin; each is different.
void Picture(Scenery& scene, Vector2 size);
void Easel(Scenery& scene);

/// A free-standing board with a heading, which stays up when the walls lower.
void DisplayBoard(Scenery& scene, const std::string& heading, const std::string& icon, Colour colour,
                  float width);

void FilmCamera(Scenery& scene);
void StudioLight(Scenery& scene);
void Loudspeaker(Scenery& scene);
void Robot(Scenery& scene);
void Plinth(Scenery& scene);

}  // namespace qs::props
