#pragma once

#include <functional>

#include "support/TestPeer.h"

namespace qs {

class Visitor;

/// How a harness lets time pass. An OpenDay steps all its peers together in simulated time; a visit of the
/// real programs steps its clients in real time.
class Pace {
public:
    virtual ~Pace() = default;

    virtual void Frame(int count = 1) = 0;
    virtual void Pass(Duration duration) = 0;

    /// No peer is current while the condition is tested.
    [[nodiscard]] virtual bool Await(const std::function<bool()>& condition, Duration limit = 20s) = 0;

    /// A test has put the visitor's avatar there, where no game could: a pace that holds the server puts its
    /// copy there too, as though the avatar had walked, so that the server takes the poses that follow.
    virtual void Placed(Visitor&, Vector3) {}
};

}  // namespace qs
