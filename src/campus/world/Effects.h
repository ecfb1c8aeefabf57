#pragma once

#include <string>

#include "engine/render/ParticleSystem.h"

namespace qs {

class SceneObject;

/// A one-off shower of paper scraps, for a pop or a find.
ParticleSystem& AddConfetti(SceneObject& object);

/// The twinkle around something that is still to be found.
ParticleSystem& AddSparkles(SceneObject& object);

/// Does nothing on a server.
void PlaySoundAt(const std::string& event, const SceneObject& place);

}  // namespace qs
