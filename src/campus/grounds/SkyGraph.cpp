#include "campus/grounds/SkyGraph.h"

#include "player/avatar/Player.h"

namespace qs {

Atmosphere CampusAtmosphere(float hour) {
    // The college lies in the south of the world, so the noon sun stands in the north and lights the facades.
    Atmosphere atmosphere = Atmosphere::AtHour(Repeat(hour, 24));
    atmosphere.towardsSun.z = -atmosphere.towardsSun.z;
    return atmosphere;
}

void SkyGraph::OnEnable() {
    ShowFor(Vector3::zero);
    // A visitor who left from the dungeon starts there, a moment before the first transport.
    Listen(Player::OnLocalPlayerConnected, [this](Player& player) { ShowFor(player.object().Position()); });
}

void SkyGraph::OnCustomEvent(std::string_view name, const GraphArgument& argument) {
    if (name == "OnTransported") ShowFor(std::get<Vector3>(argument));
}

void SkyGraph::ShowFor(Vector3 position) {
    const bool underground = position.y < -10;
    above->SetEnabled(!underground);
    below->SetEnabled(underground);
    surfaceLooks->SetActive(!underground);
    undergroundLooks->SetActive(underground);
}

}  // namespace qs
