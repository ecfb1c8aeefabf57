#pragma once

#include "engine/core/Event.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/PoseTrack.h"

namespace qs {

/// On the server, beside a NetworkTransform: where its owner may move the object, and to what scale. An
/// owner's report that it refuses is dropped, the object stays as it was, and the owner is put back there.
/// Without one, any sensible pose goes.
class PoseLimit : public Component {
public:
    /// `from` is the object's pose now, taken `seconds` ago from its owner or when the server placed it.
    virtual bool Allows(const Pose& from, const Pose& to, Vector3 scale, double seconds) = 0;
};

/// Keeps its object's position, rotation and scale equal everywhere. While a client owns the object that
/// client moves it; otherwise the server does. Everyone else sees it move smoothly, a moment later.
class NetworkTransform : public NetworkComponent {
public:
    /// The movement shown on a client that does not own it, in metres a second.
    Vector3 Velocity() const { return track_.Velocity(); }

    /// On the owner, after the object has been set to the pose: the server refused a report of the owner's
    /// and keeps the object there, so the owner goes on from there. Whatever else moves the object (a path
    /// follower, a body) takes the pose here.
    Event<Pose> OnPutBack;

    // For the rest of the layer.

    /// The server's, in no order.
    static const std::vector<NetworkTransform*>& AllOnServer();
    static void ReceiveFromOwner(Connection& sender, Reader& reader);
    static void ReceiveScale(Reader& reader);
    static void ReceivePutBack(Reader& reader);
    void ReceivePose(double serverTime, Pose pose, bool resting);

private:
    friend class SnapshotSender;

    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Notes the present pose and scale; true when they differ from the last ones noted.
    bool NotePlacement();
    /// On the server: tells the owner, whose report was refused, where the object stays.
    void PutBack(Connection& owner);

    Pose noted_;
    Vector3 notedScale_;
    bool moving_ = false;  ///< Its resting pose is still to be sent.
    double movedAt_ = 0;

    /// The owner numbers its reports, so that the server can drop one that was overtaken.
    std::uint32_t sequence_ = 0;
    LinkId sequenceOwner_ = 0;
    double nextReport_ = 0;
    double reportedAt_ = 0;  ///< On the server: when the last report came.
    double takenAt_ = 0;     ///< On the server: when the pose that it has was placed or taken from the owner.
    /// On the server, unscaled: when the owner was last told where the object stays.
    double putBackAt_ = -std::numeric_limits<double>::infinity();

    PoseTrack track_;
};

}  // namespace qs
