/*
 * Dresses the podium's figure in a given profile's look, names it and freezes it in a random pose.
 * Without a profile the whole figure is hidden and OnDressed is not raised.
 */
#include "screens/leaderboards/LeaderboardPodium.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/profile/ProfileData.h"
#include "player/wardrobe/Wardrobe.h"

namespace qs {

void LeaderboardPodium::SetPodiumTobble(const Shared<ProfileData>& data) {
    tobbleRoot->SetActive(bool(data));
    if (!data) return;
    nameText->text = data->nickname;
    Wardrobe::localPlayerWardrobe->UpdateForeignCharacter(data, podiumTobbleSMesh, false, true);
    StrikeAPose();
    OnDressed.Raise();
}

void LeaderboardPodium::StrikeAPose() {
    tobblePoseAnimator->SetFloat("RandomPose", float(Random::Int(0, 3)));
    // Stops playback, so the chosen pose stands still like a statue.
    tobblePoseAnimator->speed = 0;
}

void LeaderboardPodium::BronzeTobble() {
    // Fills every material slot, since a renderer can have several.
    for (Renderer* renderer : tobbleRoot->FindAllInChildren<Renderer>())
        std::ranges::fill(renderer->materials, bronzeMat);
}

}  // namespace qs
