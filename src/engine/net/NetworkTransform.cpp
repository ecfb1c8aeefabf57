#include "engine/net/NetworkTransform.h"

#include "engine/core/Time.h"
#include "engine/net/Connection.h"
#include "engine/net/NetworkClient.h"

namespace qs {
namespace {

constexpr double reportInterval = 1.0 / 20;

struct OwnerReport {
    NetworkIdentity* identity = nullptr;
    std::uint32_t sequence = 0;
    Pose pose;
    Vector3 scale;
};
QS_RECORD(OwnerReport, identity, sequence, pose, scale)

/// False for what is not finite, too.
bool IsSensible(const OwnerReport& report) {
    constexpr float largest = 100;
    return IsSensiblePosition(report.pose.position) && report.scale.Length() < largest &&
           report.pose.rotation.IsFinite() && report.pose.rotation.Normalized().IsFinite();
}

PeerLocal<std::vector<NetworkTransform*>> onServer;

}  // namespace

const std::vector<NetworkTransform*>& NetworkTransform::AllOnServer() { return onServer.Get(); }

void NetworkTransform::OnStartServer() {
    NotePlacement();
    takenAt_ = Time::UnscaledNow();
    onServer->push_back(this);
}

void NetworkTransform::OnStopServer() { std::erase(onServer.Get(), this); }

void NetworkTransform::OnStartClient() {
    NotePlacement();
    track_ = {};
}

bool NetworkTransform::NotePlacement() {
    // Less than this is the trembling of a body at rest.
    constexpr float leastMove = 0.002F;
    constexpr float leastTurn = 0.1F;
    const Pose pose{object().Position(), object().Rotation()};
    const bool still = pose == noted_ || (Distance(pose.position, noted_.position) < leastMove &&
                                          Angle(pose.rotation, noted_.rotation) < leastTurn);
    if (still && object().LocalScale() == notedScale_) return false;
    noted_ = pose;
    notedScale_ = object().LocalScale();
    return true;
}

void NetworkTransform::OnFrame() {
    if (!IsClient() || HasAuthority()) return;
    if (const auto pose = track_.Advance(Time::UnscaledDelta())) {
        object().SetPosition(pose->position);
        object().SetRotation(pose->rotation);
    }
}

void NetworkTransform::OnLateFrame() {
    const double now = Time::UnscaledNow();
    if (!HasAuthority() || !IsSpawned() || now < nextReport_) return;
    nextReport_ = std::max(nextReport_ + reportInterval, now);
    track_ = {};

    const bool moved = NotePlacement();
    if (!std::exchange(moving_, moved) && !moved) return;
    const OwnerReport report{&Identity(), ++sequence_, noted_, notedScale_};
    const Channel channel = moved ? Channel::Unreliable : Channel::Reliable;
    Service<NetworkClient>().SendFramed(Framed(Op::OwnerPose, ToWire(report)), channel);
}

void NetworkTransform::ReceiveFromOwner(Connection& sender, Reader& reader) {
    const auto report = GeneratedNetworkCode::Read<OwnerReport>(reader);
    // A report may still be on its way when its sender loses the object.
    if (!report.identity || report.identity->Owner() != &sender || !IsSensible(report)) return;
    auto* transform = report.identity->object().Find<NetworkTransform>();
    if (!transform) return;
    const bool sameOwner = std::exchange(transform->sequenceOwner_, sender.Id()) == sender.Id();
    if (sameOwner && report.sequence <= transform->sequence_) return;

    const double now = Time::UnscaledNow();
    SceneObject& object = transform->object();
    PoseLimit* limit = object.Find<PoseLimit>();
    const Pose from{object.Position(), object.Rotation()};
    if (limit && !limit->Allows(from, report.pose, report.scale, now - transform->takenAt_))
        return transform->PutBack(sender);

    transform->sequence_ = report.sequence;
    transform->reportedAt_ = transform->takenAt_ = now;
    object.SetPosition(report.pose.position);
    object.SetRotation(report.pose.rotation.Normalized());
    object.SetLocalScale(report.scale);
}

/// Else an owner that fell out of step once, on a bad line or by a move that the limit does not know, would
/// stay out of step: its reports go on from where the server no longer follows, and are all refused.
void NetworkTransform::PutBack(Connection& owner) {
    // Unscaled seconds. The reports that were on their way meanwhile are refused too, and need no more.
    constexpr double interval = 1;
    const double now = Time::UnscaledNow();
    if (now - putBackAt_ < interval) return;
    putBackAt_ = now;
    const Pose kept{object().Position(), object().Rotation()};
    owner.SendFramed(Framed(Op::PutBack, ToWire(&Identity(), kept)));
}

void NetworkTransform::ReceivePutBack(Reader& reader) {
    auto* identity = GeneratedNetworkCode::Read<NetworkIdentity*>(reader);
    const auto pose = GeneratedNetworkCode::Read<Pose>(reader);
    if (!identity || !identity->HasAuthority() || !IsSensiblePosition(pose.position) ||
        !pose.rotation.Normalized().IsFinite())
        return;
    auto* transform = identity->object().Find<NetworkTransform>();
    if (!transform) return;
    identity->object().SetPosition(pose.position);
    identity->object().SetRotation(pose.rotation.Normalized());
    transform->OnPutBack.Raise(pose);
}

void NetworkTransform::ReceiveScale(Reader& reader) {
    auto* identity = GeneratedNetworkCode::Read<NetworkIdentity*>(reader);
    const auto scale = GeneratedNetworkCode::Read<Vector3>(reader);
    if (identity && !identity->HasAuthority() && scale.IsFinite()) identity->object().SetLocalScale(scale);
}

void NetworkTransform::ReceivePose(double serverTime, Pose pose, bool resting) {
    if (!HasAuthority()) track_.Add(serverTime, pose, resting, {object().Position(), object().Rotation()});
}

}  // namespace qs
