#include "engine/device/DeepLinks.h"

#include "engine/core/Application.h"

namespace qs {

DeepLinks::DeepLinks() : waiting_(Among(Application::Arguments())) {}

std::vector<std::string> DeepLinks::Among(const std::vector<std::string>& arguments) {
    std::vector<std::string> links = arguments;
    std::erase_if(links, [](const std::string& argument) { return !argument.starts_with(scheme); });
    return links;
}

void DeepLinks::Deliver(std::string link) {
    if (link.starts_with(scheme)) waiting_.push_back(std::move(link));
}

void DeepLinks::Receive() {
    if (waiting_.empty() || !OnLinkOpened.HasListeners()) return;
    for (const std::string& link : std::exchange(waiting_, {})) OnLinkOpened.Raise(link);
}

}  // namespace qs
