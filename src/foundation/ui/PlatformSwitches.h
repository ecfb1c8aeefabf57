#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace qs {

/// Raises one of its two events when it starts, by whether this platform is listed.
class UIPlatformActivate : public Component {
public:
    std::vector<Platform> validPlatforms;
    Event<> OnValid;
    Event<> OnInvalid;

    bool IsMobilePlatform() const {
        return std::ranges::count(validPlatforms, Application::CurrentPlatform()) > 0;
    }

private:
    void OnStart() override { (IsMobilePlatform() ? OnValid : OnInvalid).Raise(); }
};

/// Hides its object on the kind of client that it is not meant for.
class UIPlatformVisibility : public Component {
public:
    bool PCClient = false;
    bool MobileClient = false;

private:
    void OnStart() override {
        if (!(Application::IsMobile() ? MobileClient : PCClient)) object().SetActive(false);
    }
};

}  // namespace qs
