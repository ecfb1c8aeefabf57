#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace qs {

class Collider;
class MeshRenderer;
class Renderer;

/// Building A or B, first or second floor.
enum class Floor : std::int32_t { A1, A2, B1, B2 };
using Floors = std::vector<Floor>;

namespace FloorExtensions {

/// Whether every floor of `range` is in `floors`.
bool ContainsRange(const Floors& floors, const Floors& range);

}  // namespace FloorExtensions

/// Lowers and raises the walls of the MeshRenderer on its own object, which needs no material of its own.
class HideWalls : public Component {
public:
    float fullWall = 0;  ///< Metres above the object, as the next.
    float halfWall = 0;

    void OnFadeDown() { SetFill(halfWall); }
    void OnFadeUp() { SetFill(fullWall); }

private:
    void OnCreate() override;
    void SetFill(float fill);

    Ref<MeshRenderer> meshRenderer;
};

/// On a trigger that covers one floor of a building: clears the view while the local player is there.
class HideFloors : public Component, public TriggerListener {
public:
    static inline StaticEvent<const Floors&> OnFloorsUpdated;
    static inline PeerLocal<Floors> onFloors;  ///< Those that hold the local player, in order of entry.

    Floor floor = Floor::A1;
    bool hideInternalMeshes = false;
    Ref<HideWalls> _wallReference;  ///< May be empty.
    /// Each is flipped on entry and on exit, so two overlapping volumes that list one object cancel out.
    std::vector<Ref<SceneObject>> hide;
    /// With `hideInternalMeshes`, drawn only while the player is here. Author them disabled.
    std::vector<Ref<Renderer>> ShowWhenFloorActive;
    Event<> OnFloorActivated;
    Event<> OnFloorDeactivated;

    void SetHideInternalMeshes(bool hidden);
    void ShowInternalMeshes(bool show);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Activate();
    void Deactivate();
    void FlipHidden();

    /// The local player's colliders inside. Kept by name, since their exits may come after it has gone.
    std::vector<const Collider*> entered;
};

/// Tells when the local player is on all of the required floors or in no building, and when that ends.
class EnableOnFloor : public Component {
public:
    Floors floorsRequired;
    Event<> OnFloorEntered;
    Event<> OnFloorExited;
    bool active = false;

private:
    void OnEnable() override;
    void FloorsUpdated(const Floors& floors);
};

}  // namespace qs
