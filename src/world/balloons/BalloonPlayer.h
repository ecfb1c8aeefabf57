#pragma once

#include <string>

#include "engine/render/Material.h"
#include "foundation/profile/Faction.h"
#include "player/avatar/Player.h"
#include "world/items/ItemContainer.h"

namespace qs {

class Animator;
class Collider;
class MeshRenderer;
class RigidBody;
class SkeletonConnections;
struct ProfileData;

/// Pops the balloons that its trigger touches. Hidden unless its avatar has switched it on.
class BalloonPopper : public Component {
public:
    Ref<Player> player;
};

/// On an avatar's balloon. Only the victim's own client reports a pop.
class BalloonTrigger : public Component, public TriggerListener {
public:
    Ref<Player> player;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The faculty balloon of one avatar. It leaves the avatar's hierarchy to float freely, and goes with it.
class BalloonPlayer : public Component {
public:
    Event<> OnNotLocalPlayer;
    Event<> OnBalloonPopped;
    Event<> OnBalloonInflated;
    Event<> OnBalloonDeflated;

    Ref<RigidBody> balloonRigidBody;
    Ref<RigidBody> balloonRootRigidBody;  ///< The string's end in the hand.
    Ref<BalloonPopper> popper;
    ItemContainer* balloonItem = nullptr;
    Ref<Player> player;
    Ref<Animator> animator;
    Ref<SkeletonConnections> skeletonConnections;
    std::string balloonPopAudio;
    Ref<MeshRenderer> meshRenderer;
    MaterialPtr balloonMatFA, balloonMatAA, balloonMatVC, balloonMatCT;

    void SetPlayer(Player& owner);
    void InflateBalloon();
    void DeflateBalloon();
    void ActivatePopper(bool active);
    void SetBalloonFaction(Faction faction);

    /// The start and the end of the pop's animation.
    void PopBalloon();
    void BalloonPopped();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void ProfileDataUpdated(const std::string& backendID, const Shared<ProfileData>& profile);
    Routine WatchSinking();
    void PutBesideHand();
    bool IsOut() const { return object().LocalScale() != Vector3::zero; }
};

}  // namespace qs
