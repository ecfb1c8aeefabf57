#pragma once

#include "engine/core/Scene.h"

namespace qs {

class Animator;
class SkeletonConnections;
class SkinnedMeshRenderer;

/// A person about 1.2 m tall, standing on its root and facing +z. A Wardrobe dresses it.
struct Figure {
    SceneObject& model;  ///< The root's child that holds all of it.
    SkinnedMeshRenderer& mesh;
    Animator& animator;
    SkeletonConnections& rig;  ///< What is held goes on its rightHandBone, upright and facing +z.
    SceneObject& leftFoot;     ///< At the ankle, 0.07 above the sole.
    SceneObject& rightFoot;
};

/// Chooses the animator, and with it the parameters that move the figure.
enum class FigureRole {
    Player,   ///< See FigureAnimators.h.
    Npc,      ///< "VelocityZ" from 0 to 1, "Hand" and "Draw" from -1 to 1, "PoseID" 0 to 4, "StrikeAPose".
    Podium,   ///< "RandomPose": 0, 1 or 2.
    Preview,  ///< Idles; the trigger "Show" makes it show off.
};

/// Puts a SkeletonConnections on `root`, and the figure below it.
Figure BuildFigure(SceneObject& root, FigureRole role);

/// How high a skater's soles and a driver's seat are above the root.
constexpr float skateboardDeckHeight = 0.1F;
constexpr float carSeatHeight = 0.3F;

}  // namespace qs
