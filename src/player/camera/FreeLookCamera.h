#pragma once

#include "engine/core/Vector2.h"
#include "player/camera/VirtualCamera.h"

namespace qs {

class CameraInputProviderFixedUpdate;

/// Circles a target as its input provider says, and follows it softly.
class FreeLookCamera : public VirtualCamera {
public:
    Ref<SceneObject> target;
    Ref<CameraInputProviderFixedUpdate> input;
    float focusHeight = 1.1F;
    float yaw = 0;
    float pitch = 18;    ///< Degrees that it looks down.
    float distance = 6;  ///< Metres, unless something is in the way.
    float speed = 0.3F;  ///< Degrees for each unit of input.
    float sensitivity = 1;
    bool inputIsRate = false;       ///< A stick says how fast to turn; a pointer says how far.
    float decelerationTime = 0.1F;  ///< Seconds in which a turn is mostly done; 0 for at once.

    /// Positive notches come closer.
    void Zoom(float notches);
    /// Swings round to that heading.
    void TurnTo(float heading) { owedTurn.x = DeltaAngle(yaw, heading); }

    std::optional<Pose> Advance(float seconds) override;

private:
    void Turn(float seconds);
    void FollowTarget(float seconds);
    Quaternion RotationAt(float degreesDown, float turn = 0) const;
    /// How far it can back away at that pitch and that turn from its yaw, up to a comfortable distance.
    float Room(float degreesDown, float turn = 0) const;
    struct Lift {
        float degrees = 0;
        bool clear = true;  ///< Whether the avatar is seen from a comfortable distance at that pitch.
    };
    Lift NeededLift() const;
    void SwingClear(float seconds);

    Vector2 owedTurn;  ///< Degrees of yaw and pitch still to go.
    std::optional<Vector3> focus;
    float shownDistance = 0;
    Things things;   ///< Around the focus in this frame.
    float lift = 0;  ///< Degrees added to the pitch, to see over what is in the way.
};

}  // namespace qs
