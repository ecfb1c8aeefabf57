#include "player/camera/FreeLookCamera.h"

#include "engine/device/Screen.h"
#include "player/avatar/Player.h"
#include "player/camera/CameraInputProviderFixedUpdate.h"

namespace qs {
namespace {

constexpr float lowestPitch = -6;
constexpr float highestPitch = 70;
constexpr float highestLiftedPitch = 62;
constexpr float comfortableDistance = 3.2F;
constexpr float nearest = 2.5F;
constexpr float farthest = 13;
constexpr float teleportDistance = 8;
constexpr float stickTurnsPerSecond = 15;
constexpr float swingStep = 30;      ///< Degrees between the headings that it tries when it cannot rise.
constexpr float swingSharpness = 4;  ///< Most of a swing takes half a second.
constexpr float pullInSpeed = 12;    ///< Metres a second.
constexpr float portraitStepBack =
    1.3F;  ///< An upright screen is narrow, and needs more room around the avatar.

}  // namespace

void FreeLookCamera::Zoom(float notches) {
    distance = Clamp(distance * std::pow(0.88F, notches), nearest, farthest);
}

void FreeLookCamera::Turn(float seconds) {
    // While driving, the provider has already scaled its values by the frame's length.
    const float scale =
        speed * sensitivity * (inputIsRate && !Player::driving ? stickTurnsPerSecond * seconds : 1);
    if (input) owedTurn += Vector2{input->GetAxisValue(0), input->GetAxisValue(1) * -0.6F} * scale;

    const Vector2 turn = owedTurn * (decelerationTime > 0 ? Damp(2 / decelerationTime, seconds) : 1);
    owedTurn -= turn;
    yaw = Repeat(yaw + turn.x, 360);
    pitch = Clamp(pitch + turn.y, lowestPitch, highestPitch);
}

void FreeLookCamera::FollowTarget(float seconds) {
    const Vector3 head = target->Position() + Vector3::up * focusHeight;
    if (!focus || Distance(*focus, head) > teleportDistance) {
        focus = head;
        shownDistance = distance;
    }
    // Softer in height, so that jumps and stairs do not shake the view; but never far behind a fall.
    const float height = Clamp(Lerp(focus->y, head.y, Damp(7, seconds)), head.y - 0.7F, head.y + 0.9F);
    focus = Lerp(*focus, head, Damp(16, seconds)).WithY(height);
}

Quaternion FreeLookCamera::RotationAt(float degreesDown, float turn) const {
    return Quaternion::Euler({degreesDown, yaw + turn, 0});
}

float FreeLookCamera::Room(float degreesDown, float turn) const {
    const Vector3 back = RotationAt(degreesDown, turn) * -Vector3::forward;
    return std::min(ClearDistance(*focus, back, std::min(distance, comfortableDistance)),
                    HiddenTooNear(*focus, back, things));
}

/// The least extra pitch from which the avatar is seen at a comfortable distance; else the one with most
/// room.
FreeLookCamera::Lift FreeLookCamera::NeededLift() const {
    const float comfortable = std::min(distance, comfortableDistance);
    Lift best{.clear = false};
    float mostRoom = 0;
    for (float extra = 0; extra == 0 || pitch + extra <= highestLiftedPitch; extra += 1.5F) {
        const float room = Room(pitch + extra);
        if (room >= comfortable) return {extra};
        if (room <= mostRoom) continue;
        mostRoom = room;
        best.degrees = extra;
    }
    return best;
}

/// Beside a wall too tall to rise over, such as the flank of a flight of stairs, it swings round as though
/// the player had turned it, towards the nearest heading from which the avatar can be seen.
void FreeLookCamera::SwingClear(float seconds) {
    const float comfortable = std::min(distance, comfortableDistance);
    for (float angle = swingStep; angle <= 180; angle += swingStep) {
        for (const float turn : {angle, -angle}) {
            for (float extra = 0; pitch + extra <= highestLiftedPitch; extra += 15) {
                if (Room(pitch + extra, turn) < comfortable) continue;
                yaw = Repeat(yaw + turn * Damp(swingSharpness, seconds), 360);
                return;
            }
        }
    }
}

std::optional<Pose> FreeLookCamera::Advance(float seconds) {
    if (!target) return {};
    Turn(seconds);
    FollowTarget(seconds);
    const float wanted = distance * (Screen::Size().y > Screen::Size().x ? portraitStepBack : 1);
    things = ThingsAround(*focus, wanted + farthestNearView);

    // It rises over a wall rather than crowd the avatar. It dodges at once, and drifts back.
    const Lift needed = NeededLift();
    if (!needed.clear) SwingClear(seconds);
    lift = std::max(needed.degrees, Lerp(lift, needed.degrees, Damp(3, seconds)));
    const Quaternion rotation = RotationAt(std::min(pitch + lift, highestPitch));
    const Vector3 back = rotation * -Vector3::forward;
    const float clear = ClearDistance(*focus, back, Lerp(shownDistance, wanted, Damp(5, seconds)));
    // In front of a post or a person by the lens it comes swiftly, but not at a jolt as for a wall.
    shownDistance = std::min(clear, std::max(ClearView(*focus, back, rotation, clear, things),
                                             shownDistance - pullInSpeed * seconds));
    return Pose{*focus + back * shownDistance, rotation};
}

}  // namespace qs
