#pragma once

#include "engine/core/Lifetime.h"

namespace qs {

/// An engine service or device that takes part in the frame. The steps are listed in the order of a frame.
class System : public Object {
public:
    /// Devices report what happened to them.
    virtual void PollDevices() {}
    /// Input reaches widgets and actions.
    virtual void DispatchInput() {}
    /// Network messages, web answers and finished background work arrive.
    virtual void Receive() {}
    /// Once per physics step, after every OnPhysicsStep.
    virtual void Simulate() {}
    /// Once per frame after its physics steps, before every OnFrame.
    virtual void Interpolate() {}
    /// After OnFrame and routines, before OnLateFrame.
    virtual void Animate() {}
    virtual void Layout() {}
    virtual void Draw() {}
    /// After the end-of-frame routines, which may read the finished picture.
    virtual void Present() {}
    /// After destruction; the last step.
    virtual void Send() {}
    /// The peer is closing, and its scene is still whole.
    virtual void Shutdown() {}
};

}  // namespace qs
