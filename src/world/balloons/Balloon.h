#pragma once

#include <vector>

#include "engine/physics/TriggerListener.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class Animator;
class Collider;
class SpringJoint;

class BalloonCarrier;

/// A plain balloon from a dispenser. Each peer has its own; popping one earns nothing.
class Balloon : public Component {
public:
    Ref<SceneObject> balloonHitBox;
    Ref<SceneObject> handAnchor;  ///< The string's end, which goes into a hand.
    Ref<BalloonCarrier> thisCarrier;

    void SetCarrier(BalloonCarrier& carrier);
    void AttachToPlayer(BalloonCarrier& carrier);
    void ReturnToHand(SceneObject& hand);
    /// Frees its carrier and goes back to the pool.
    void Pop();
};

class POOL_Balloons : public ObjectPool<Balloon> {};

/// Can hold one such balloon. Put it beside a collider.
class BalloonCarrier : public Component {
public:
    Ref<SpringJoint> playerSpring;  ///< Of the balloon that it holds.
    Ref<SceneObject> handAnchor;
    Ref<SceneObject> balloonSpawnPoint;
    int balloonsCarried = 0;
    Ref<SceneObject> handAnchorToDestroy;  ///< The string's end of the balloon that it holds.

    int GetBalloonCount() const { return balloonsCarried; }
    SpringJoint* GetPlayerSpring() const { return playerSpring; }
    void SetHandTransform(SceneObject& stringEnd) { handAnchorToDestroy = stringEnd; }
    void DispenseBalloon();
    void PopBalloon(Balloon& balloon);

private:
    void OnDestroy() override;
};

/// A trigger that hands a balloon to every carrier that has none.
class BalloonDispenser : public Component, public TriggerListener {
public:
    Ref<POOL_Balloons> balloonPool;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The trigger by which a popper pops such a balloon.
class BalloonHitbox : public Component, public TriggerListener {
public:
    Ref<Balloon> thisBalloon;
    Ref<Animator> balloonAnimator;
    bool hideMeshOnStart = true;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    Routine PopBalloon();

    RoutineHandle popping;
};

/// Takes the cues of a balloon's animator, which lies on the same object.
class BalloonAnimatorHandler : public Component {
public:
    Ref<Animator> balloonAnimator;

    void OnBallonPopAnimator();
    void OnBalloonInflatedAnimator();

private:
    void OnCreate() override;
};

/// The list of the balloons that are out.
class AllBalloonParent : public Component {
public:
    static inline PeerLocal<Ref<AllBalloonParent>> Instance;

    std::vector<Ref<SceneObject>> balloons;

    void AddBalloon(SceneObject& balloon) { balloons.emplace_back(balloon); }
    void RemoveBalloon(SceneObject& balloon) { std::erase(balloons, &balloon); }

private:
    void OnEnable() override {
        if (!Instance) Instance = this;
    }
};

}  // namespace qs
