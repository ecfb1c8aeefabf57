#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "campus/GroundPlan.h"
#include "player/avatar/Player.h"
#include "support/game/OpenDay.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/ItemContainer.h"
#include "world/items/SetItemActionID.h"

namespace qs {

/// A visitor who already owns those items, and has the listed ones in hand.
inline VisitOptions Owning(std::vector<std::string> owned, std::vector<std::string> equipped = {}) {
    return {.profile = [=](ProfileData& profile) {
        auto& items = profile.itemProgression->itemProgression;
        for (const std::string& id : owned) items.push_back(Shared<ItemProgress>::New(id, true, false));
        for (const std::string& id : equipped) items.push_back(Shared<ItemProgress>::New(id, true, true));
    }};
}

inline ItemContainer& ItemOf(Visitor& visitor, std::string_view id) {
    return visitor.Do([&]() -> ItemContainer& { return Service<ItemCatalogue>().Get(id); });
}

/// As a click on its cell in the journal does.
inline void ToggleItem(Visitor& visitor, std::string_view id) {
    visitor.Do([&] { visitor.player().TriggerAction(ItemOf(visitor, id)); });
}

inline SceneObject& Named(TestPeer& peer, std::string_view name) {
    return *peer.Do([&] { return Ref<SceneObject>(FindObject(name)); });
}

template <class T>
std::vector<T*> Every(TestPeer& peer) {
    return peer.Do([] { return FindAllInScene<T>(); });
}

/// Stands a few steps north of the object, where the camera sees it, and clicks on it.
inline void WalkUpAndClick(OpenDay& day, Visitor& visitor, const SceneObject& object, float height = 0.6F) {
    const Vector3 place = object.Position();
    if (Distance(visitor.Position(), place) > 4) visitor.Teleport(place + Vector3{0.9F, 0, 2.6F});
    visitor.ClickAt(place + Vector3::up * height);
    day.Pass(1.5s);
}

/// The action IDs that are switched on in that copy of an avatar.
inline std::vector<int> HeldActions(const Player& player) {
    std::vector<int> actions;
    for (const int index : player.actionIDItems->currentItems)
        actions.push_back(player.actionIDItems->itemIDs[index].actionID);
    return actions;
}

}  // namespace qs
