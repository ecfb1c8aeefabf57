#pragma once

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "engine/render/Material.h"

namespace qs {

class ParticleSystem;
class Player;
struct ProfileData;

/// Keeps the trail and the shield of an avatar's dash in its faculty's colour.
class DashTrails : public Component {
public:
    Ref<SceneObject> trailGO;
    Ref<SceneObject> shieldGO;
    /// For the sparks: animation arts, creative technology, film arts, visual communication, everyone else.
    std::array<MaterialPtr, 5> factionMaterials;
    Colour factionColour = Colour::white;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ProfileDataUpdated(const std::string& backendID, const Shared<ProfileData>& profile);

    MaterialPtr trailMaterial;
    MaterialPtr shieldMaterial;
    Ref<ParticleSystem> particleRenderer;
    Ref<Player> player;
};

}  // namespace qs
