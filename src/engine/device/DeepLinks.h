#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"

namespace qs {

/// The quarrystone:// links that were opened for this client, the one on its command line first. They wait
/// until somebody listens. Reached as `Service<DeepLinks>()`.
class DeepLinks : public System {
public:
    static constexpr std::string_view scheme = "quarrystone://";

    DeepLinks();

    /// The links among a program's arguments.
    static std::vector<std::string> Among(const std::vector<std::string>& arguments);

    /// Raises OnLinkOpened in a later frame; what is no such link is ignored.
    void Deliver(std::string link);

    Event<const std::string&> OnLinkOpened;

private:
    void Receive() override;

    std::vector<std::string> waiting_;
};

}  // namespace qs
