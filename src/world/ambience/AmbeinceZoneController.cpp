/*
 * Plays one ambience event and sets its mood through a single parameter. Zones write their mood
 * when the local player enters and ask for the open campus again when the player leaves.
 */
#include "world/ambience/AmbeinceZoneController.h"

#include "engine/physics/Collider.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"

namespace qs {

void AmbeinceZoneController::OnStart() {
    Ambience = Service<Audio>().Start("{e9d92a0b-40ab-4021-a4ed-a4e45c3b7cc2}");
    Run(ChooseFirstMood());
}

Routine AmbeinceZoneController::ChooseFirstMood() {
    // The position below is read through the local player, which may not exist yet at the start.
    co_await Until([] { return bool(Player::localPlayer); });
    const Vector3 position = LocalPlayerPosition();
    if (position.y >= -10) co_return;
    ChangeAudioParameter(dungeon);
    // At (-5, -20, -70) the dungeon is set first and then replaced by the arena.
    if (position.x < 0 && position.z < -60) ChangeAudioParameter(arena);
}

void AmbeinceZoneController::ChangeAudioParameter(float value) {
    // Either constant is replaced by the current time: at night a request for day, 0, sends 2.
    if (value == day || value == night) {
        value = _isNight ? night : day;
        Log::Info("{}", _isNight ? "ambience night " : "ambience day ");
    } else {
        Log::Info("ambience {0} ", value);
    }
    if (Ambience) Ambience->SetParameter("AmbeinceZones", value);
}

void AmbeinceZoneController::NightFalls(bool isNight) {
    NightTimeSet(isNight);
    // Another value means a zone's mood is playing, which stays until the zone is left.
    if (Ambience && (Ambience->Parameter() == day || Ambience->Parameter() == night))
        ChangeAudioParameter(day);
}

void AmbienceZone::OnTriggerEnter(Collider& other) {
    if (!IsLocalPlayers(other)) return;
    inside.push_back(&other);
    AmbeinceZoneController::Instance()->ChangeAudioParameter(mood);
}

void AmbienceZone::OnTriggerExit(Collider& other) {
    // The avatar may have several colliders, so the zone counts as left when the last recorded one
    // is out.
    if (std::erase(inside, &other) == 0 || !inside.empty()) return;
    auto* controller = AmbeinceZoneController::Find();
    if (!controller || !controller->Ambience) return;
    // A teleport from one zone straight into another may report the entry first.
    if (controller->Ambience->Parameter() == mood)
        controller->ChangeAudioParameter(AmbeinceZoneController::day);
}

}  // namespace qs
