/*
 * Colours a dash's trail, shield and sparks by the faction in its player's profile. OnCreate
 * gathers the materials and hides both objects, and ProfileDataUpdated then repaints those same
 * materials on a profile event.
 */
#include "player/effects/DashTrails.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"

namespace qs {

void DashTrails::OnCreate() {
    player = object().FindInParents<Player>();
    trailMaterial = trailGO->Get<TrailRenderer>().OwnMaterial();
    particleRenderer = object().FindInChildren<ParticleSystem>(Inactive::Include);
    shieldMaterial = shieldGO->Get<MeshRenderer>().OwnMaterial();
    trailGO->SetActive(false);
    shieldGO->SetActive(false);
}

void DashTrails::OnEnable() { Listen(UserProfile::OnProfileDataUpdated, &DashTrails::ProfileDataUpdated); }

void DashTrails::ProfileDataUpdated(const std::string& backendID, const Shared<ProfileData>& profile) {
    // The id check lets through only the profile of this avatar's player.
    if (!player || player->IsServer() || backendID != player->backendID.Get()) return;
    factionColour = ProfileDataExtensions::GetColour(profile->faction);
    trailMaterial->colour = factionColour;
    shieldMaterial->SetColour("_SwirlColour1", factionColour);

    // Maps a faction to a slot in factionMaterials: faction 0 takes slot 1, faction 3 takes slot
    // 0, and 4 and 5 share slot 4.
    constexpr std::size_t materialOf[factionCount]{1, 2, 3, 0, 4, 4};
    const int faction = int(profile->faction);
    if (faction < factionCount) particleRenderer->trailMaterial = factionMaterials[materialOf[faction]];
}

}  // namespace qs
