#pragma once

#include "engine/render/Camera.h"
#include "player/camera/CursorManager.h"
#include "world/interactables/InteractiveCustom.h"
#include "world/items/ItemContainer.h"
#include "world/map/Map.h"

namespace qs {

class ParticleSystem;

class InteractiveCustom_Carry : public InteractiveCustom {
public:
    bool Interact() override { return true; }

private:
    void ResetInteraction() override { overrideCursorInteraction = CursorInteractionTypes::Grab; }
};

class InteractiveCustom_Drive : public InteractiveCustom {
public:
    bool Interact() override;

private:
    void ResetInteraction() override { overrideCursorInteraction = CursorInteractionTypes::Drive; }
};

/// Toggles a menu of the action bar.
class InteractiveCustom_OpenMenuItem : public InteractiveCustom {
public:
    enum class MenuAction { Customisation, Emotes, Camera, Map, Events };

    MenuAction menuAction = MenuAction::Customisation;

    bool Interact() override;

private:
    void ResetInteraction() override { overrideCursorInteraction = CursorInteractionTypes::Search; }
};

/// Puts something into the avatar's hand, or takes it out again.
class InteractiveCustom_Pickup : public InteractiveCustom {
public:
    ItemContainer* itemContainer = nullptr;
    int actionID = 0;  ///< Used when there is no item.

    bool Interact() override;
    void InteractDirect() { Interact(); }

private:
    void ResetInteraction() override { overrideCursorInteraction = CursorInteractionTypes::Search; }
};

/// Has to be shaken a few times before it gives anything up.
class InteractiveCustom_Tree : public InteractiveCustom {
public:
    Ref<ParticleSystem> leavesParticles;
    float interactionCount = 3;
    float currentInteractionCount = 3;
    Event<> OnShaken;

    bool Interact() override;

private:
    void ResetInteraction() override;
};

}  // namespace qs
