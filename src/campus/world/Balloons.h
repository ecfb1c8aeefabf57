#pragma once

#include "campus/GroundPlan.h"
#include "player/avatar/Player.h"

namespace qs {

class BalloonPlayer;
struct Figure;

/// Gives a client's copy of an avatar its faculty balloon and its popper's reach.
BalloonPlayer& AddPlayerBalloon(Player& player, const Figure& figure);

/// Pops the balloon if somebody else's popper is beside it, and else just takes it in.
void PutBalloonAway(BalloonPlayer& balloon);

/// Lets the avatar take a balloon from the stand.
void AddBalloonCarrier(Player& player, const Figure& figure);

void BuildBalloonStand(SceneObject& parent, const plan::Spot& spot);

}  // namespace qs
