#pragma once

namespace qs {

class Animator;
class SceneObject;

// Each adds a model that faces +z and keeps itself moving. The bool "StrikeAPose" makes it show off.
Animator& BuildDuck(SceneObject& root);
Animator& BuildGoose(SceneObject& root);
Animator& BuildGhost(SceneObject& root);

}  // namespace qs
