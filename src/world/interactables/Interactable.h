#pragma once

#include "engine/net/NetworkComponent.h"
#include "player/camera/CursorManager.h"
#include "world/interactables/IInteractable.h"
#include "world/interactables/InteractiveCustom.h"

namespace qs {

/// What plain and networked interactables share: they can always be used, and a use succeeds.
template <class Base>
class InteractableOn : public Base, public IInteractable {
public:
    Event<> OnFound;
    Event<> OnSuccess;
    float interactionRadius = 2;
    Ref<InteractiveCustom> customInteractable;  ///< May be empty.

    SceneObject& GetObject() override { return this->object(); }
    float InteractionRadiusSqr() override { return interactionRadius * interactionRadius; }
    bool ValidateInteractable(CursorInteractionTypes& cursorInteractionType) override {
        cursorInteractionType = CursorOr(CursorInteractionTypes::Pointer);
        return true;
    }
    void Interact() override { OnSuccess.Raise(); }
    void Found() { OnFound.Raise(); }

protected:
    /// The add-on's cursor, where it has one.
    CursorInteractionTypes CursorOr(CursorInteractionTypes own) const {
        if (!customInteractable) return own;
        const CursorInteractionTypes custom = customInteractable->overrideCursorInteraction;
        return custom == CursorInteractionTypes::Default ? own : custom;
    }
};

class Interactable : public InteractableOn<Component> {};

class NetworkedInteractable : public InteractableOn<NetworkComponent> {};

/// Runs its add-on, then whatever the scene has joined to OnSuccess.
class Interactable_Event : public Interactable {
public:
    void Interact() override {
        if (customInteractable) customInteractable->Interact();
        OnSuccess.Raise();
    }
};

}  // namespace qs
