#pragma once

#include "campus/figure/FigureAnimators.h"
#include "engine/core/Component.h"
#include "engine/core/Record.h"

namespace qs {

class DashTrails;
class Level_Up_XP_Controller;
class NetworkTransform;
class Player;
class PlayerFootStepAudio;
struct ProfileData;

/// Makes an avatar look like what it is doing, on every client: it tells the animator, and shows the effects.
/// A remote copy has no body, and goes by the movement that arrives.
class AvatarAnimation final : public Component {
public:
    Ref<SceneObject> model;
    Ref<SceneObject> hatTarget;  ///< There to be clicked while a hat is worn.
    Ref<DashTrails> dashTrails;
    Ref<Level_Up_XP_Controller> levelUp;
    Ref<PlayerFootStepAudio> footsteps;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool Shows(int actionID) const;
    bool IsOnTheGround();
    Stance StanceAt(Vector3 velocity);
    Hands HandsIn(Stance stance) const;
    void Lean(float speed);
    void ShowEffects(Stance stance, float speed);
    void WatchLevel();

    Ref<Player> player;
    Ref<NetworkTransform> networkTransform;
    float shownSpeed = 0;
    float airTime = 0;
    float lastYaw = 0;
    float lean = 0;
    float trailLeft = 0;
    Shared<ProfileData> watchedProfile;
    int level = 0;
};

}  // namespace qs
