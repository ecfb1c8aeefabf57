#pragma once

#include <vector>

#include "world/interactables/Interactable.h"

namespace qs {

/// A pickup that any player can carry about and put down.
class Interactable_PotPlant : public NetworkedInteractable {
public:
    std::vector<Ref<SceneObject>> varieties;  ///< All inactive in the template.
    Synced<int> plantVariety{*this};

    void Interact() override;

private:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override { ShowVariety(); }
    void OnStopServer() override;
    void ShowVariety();
};

}  // namespace qs
