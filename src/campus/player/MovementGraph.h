#pragma once

#include "engine/core/Graph.h"

namespace qs {

class Player;
class RigidBody;

/// How the local avatar walks, jumps, dashes, skates and drives. Its player sends it what the person asks
/// for, and it sets the body's velocity in each physics step.
class MovementGraph final : public Graph {
public:
    /// Metres a second. A dash is the fastest along the ground: running, skating and driving are slower.
    static constexpr float dashSpeed = 14;
    static constexpr float fastestFall = 22;

    void OnCustomEvent(std::string_view name, const GraphArgument& argument) override;

private:
    struct Footing {
        Vector3 normal;
        float gap;  ///< Metres between the soles and the ground.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Where the person wants to go
    Vector3 Wish();
    Vector3 WishAlongPath();
    void TryDetour();
    Vector3 AroundObstacles(Vector3 direction) const;
    void GiveUpPath();
    bool IsLocked() const;

    // Each turns the wish into a level velocity
    Vector3 Walk(Vector3 wish, Vector3 velocity);
    Vector3 Skate(Vector3 wish, Vector3 velocity);
    Vector3 Drive(Vector3 velocity);

    void FindFooting();
    void KeepToGround(Vector3 level);
    float StepAhead(Vector3 direction) const;
    void Fly(Vector3 level);
    void TryJump();
    bool HasCrashed(Vector3 velocity) const;
    void Bail();
    void Halt();
    void Play(const char* sound) const;

    Ref<Player> player;
    Ref<RigidBody> body;

    Vector2 axis;
    std::optional<Vector3> destination;
    bool skating = false;
    bool hasDashShoes = false;
    bool wasDriving = false;

    std::optional<Footing> footing;
    Vector3 lastVelocity;         ///< As set in the step before; a wall leaves the body with less.
    std::optional<float> facing;  ///< The heading that it is still turning to.
    float airTime = 0;
    float jumpWanted = 0;  ///< Seconds for which a press waits for the ground.
    float stunned = 0;
    float blocked = 0;  ///< Seconds that a walk along a path has got nowhere.
    float detour = 0;   ///< Seconds until it looks for a path again.
    int detoursLeft = 0;
    bool jumped = false;
    bool dashed = false;
};

}  // namespace qs
