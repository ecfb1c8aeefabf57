/*
 * Packs the poses of the server's moving objects into a packet for each client, and reads such
 * packets back on a client. Update works out which clients are due, has CollectMovers encode each
 * moving pose once, then lets PacketFor choose among them by distance and turn. Encode and
 * ReadSnapshot must agree on the order and width of what is written.
 */
#include "engine/net/Snapshots.h"

#include "engine/core/Time.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkTransform.h"

namespace qs {
namespace {

constexpr double tickInterval = 1.0 / 15;
// The clients are served in shifts, so that no one frame has to send to them all.
constexpr std::uint32_t shiftCount = 4;
constexpr double restAfter = 0.25;  // Seconds without a move.

// Eighty-five poses of about twelve bytes fill most of one datagram: 16 kB a second.
constexpr std::size_t nearestCount = 35;
constexpr std::size_t othersCount = 50;
constexpr float nearDistance = 30;
constexpr std::size_t leastStride = 3;

constexpr float positionSteps = 128;  // To the metre, which makes 16 bits reach 256 m.
constexpr float unitSteps = 32767;
// One byte of these reaches 0.51 s, past the 0.25 s after which an object rests.
constexpr double ageStep = 0.002;

/// A pose that is off the grid or not upright travels in floats. The flag is the lowest bit of its ID.
bool FitsShortForm(const Pose& pose) {
    const Vector3 reach = Max(pose.position, -pose.position);
    // At 255 m the steps come to 32640, still within 16 bits. An upright rotation has x and z near
    // zero, so its yaw alone restores it.
    return std::max({reach.x, reach.y, reach.z}) < 255 &&
           std::abs(pose.rotation.x) + std::abs(pose.rotation.z) < 1e-3F;
}

/// `age` is how long ago the pose was current; with it, a client sees even steps from uneven reports.
std::string Encode(NetworkId id, const Pose& pose, double age) {
    const bool isShort = FitsShortForm(pose);
    Writer writer;
    // ID 5 in short form goes as 11, which the reader splits into 11 >> 1 and 11 & 1.
    writer.PutCompact(id << 1 | NetworkId(isShort));
    writer.Put(std::uint8_t(std::min(age / ageStep, 255.0)));
    if (!isShort) return writer.Bytes() + ToWire(pose);
    for (const float metres : {pose.position.x, pose.position.y, pose.position.z}) {
        writer.Put(std::int16_t(std::lround(metres * positionSteps)));
    }
    // Half a turn fills the 16 bits: 90 degrees goes as 16384.
    writer.Put(std::int16_t(std::lround(YawOf(pose.rotation * Vector3::forward) / 180 * unitSteps)));
    return writer.Bytes();
}

Pose DecodeShort(Reader& reader) {
    const auto take = [&] { return float(reader.Take<std::int16_t>()); };
    // Braces fix the order of the reads as x, y, z.
    const Vector3 steps{take(), take(), take()};
    return {steps / positionSteps, Quaternion::Yaw(take() / unitSteps * 180)};
}

std::string Header(bool resting) { return ToWire(Time::UnscaledNow(), resting); }

}  // namespace

void SnapshotSender::Update(NetworkServer& server, Transport& transport) {
    const auto reached = std::uint64_t(Time::UnscaledNow() / tickInterval * shiftCount);
    // Shifts come 60 to the second, and after a slow frame several are due at once.
    const std::uint64_t shiftsDue = reached - std::exchange(shift_, reached);
    if (shiftsDue == 0) return;
    CollectMovers(server);
    if (movers_.empty()) return;
    for (const Connection* connection : server.Connections()) {
        // The ID spreads the clients over the shifts. At shift 7, client 2 has 9, and 9 % 4 is 1,
        // so it is served only if at least two shifts are due: its turn was shift 6. Four or more
        // serve every ready client once.
        const std::uint64_t ownShift = shift_ + connection->Id();
        if (!connection->IsReady() || ownShift % shiftCount >= shiftsDue) continue;
        const std::string packet = PacketFor(*connection, ownShift / shiftCount);
        if (!packet.empty()) transport.Send(connection->Id(), Channel::Unreliable, packet);
    }
}

void SnapshotSender::CollectMovers(NetworkServer& server) {
    const double now = Time::UnscaledNow();
    std::string rested;
    movers_.clear();
    for (NetworkTransform* transform : NetworkTransform::AllOnServer()) {
        const NetworkId id = transform->Identity().Id();
        const Connection* owner = transform->OwnerConnection();
        // Read before NotePlacement, or the comparison below could never find a change.
        const Vector3 scale = transform->notedScale_;
        if (transform->NotePlacement()) {
            transform->moving_ = true;
            // An owner's report dates the move, but never more than one tick back.
            transform->movedAt_ = owner ? std::max(transform->reportedAt_, now - tickInterval) : now;
        }
        if (scale != transform->notedScale_)
            server.Broadcast(Framed(Op::Scale, ToWire(id, transform->notedScale_)));
        if (!transform->moving_) continue;

        const double age = now - transform->movedAt_;
        transform->moving_ = age < restAfter;
        if (transform->moving_) {
            movers_.push_back({id, owner, transform->noted_.position, Encode(id, transform->noted_, age)});
        } else {
            // Dated one tick after the last move, this pose is clear of the 5 ms within which
            // PoseTrack::Add takes a pose for a repeat and ignores it.
            rested += Encode(id, transform->noted_, age - tickInterval);
        }
    }
    if (!rested.empty()) server.Broadcast(Framed(Op::Snapshot, Header(true) + rested));
}

std::string SnapshotSender::PacketFor(const Connection& connection, std::uint64_t tick) {
    const NetworkIdentity* player = connection.PlayerObject();
    const Vector3 eye = player ? player->object().Position() : Vector3::zero;
    distances_.clear();
    sorted_.clear();
    float near = nearDistance * nearDistance;
    for (const Mover& mover : movers_) {
        distances_.push_back(SqrDistance(mover.position, eye));
        if (distances_.back() < near) sorted_.push_back(distances_.back());
    }
    if (sorted_.size() > nearestCount) {
        // With 40 movers in range, this puts the 36th nearest at index 35. Only those strictly
        // nearer go in every packet, so at most 35 do.
        std::ranges::nth_element(sorted_, sorted_.begin() + nearestCount);
        near = sorted_[nearestCount];
    }

    // 400 movers give 449 / 50 = 8, so each of the farther ones comes round every eighth tick; up
    // to 150 keep the least stride of 3.
    const auto stride =
        std::uint32_t(std::max(leastStride, (movers_.size() + othersCount - 1) / othersCount));
    std::string poses;
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        const Mover& mover = movers_[i];
        const bool due = distances_[i] < near || (mover.id + tick) % stride == 0;
        if (due && mover.owner != &connection) poses += mover.encoded;
    }
    return poses.empty() ? "" : Framed(Op::Snapshot, Header(false) + poses);
}

void ReadSnapshot(Reader& reader) {
    const auto serverTime = reader.Take<double>();
    const bool resting = reader.TakeBool();
    while (!reader.AtEnd()) {
        const std::uint32_t idAndForm = reader.TakeCompact();
        const double time = serverTime - reader.Take<std::uint8_t>() * ageStep;
        const Pose pose = idAndForm & 1 ? DecodeShort(reader) : GeneratedNetworkCode::Read<Pose>(reader);
        if (!pose.IsFinite() || !std::isfinite(time)) throw WireError("an object is nowhere");

        // A snapshot may overtake the message that spawns one of its objects.
        const NetworkIdentity* identity = Network::Find(idAndForm >> 1);
        // The pose has been read in full by now, so skipping an unknown object leaves the reader
        // at the next one.
        auto* transform = identity ? identity->object().Find<NetworkTransform>() : nullptr;
        if (transform) transform->ReceivePose(time, pose, resting);
    }
}

}  // namespace qs
