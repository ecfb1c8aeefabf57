#pragma once

#include "engine/core/Component.h"

namespace qs {

/// Announces when the window turns from wider than high to higher than wide, or back.
class ScreenSizeChange : public Component {
public:
    enum class screenOrientation { Landscape, Portrait };

    static inline StaticEvent<screenOrientation> OnScreenSizeChanged;

    bool screenPortraitOverride = false;

    void OverridePortrait(bool value);

private:
    void OnStart() override { Announce(); }
    void OnFrame() override;
    void Announce();

    screenOrientation _screenOrientation = screenOrientation::Landscape;
};

}  // namespace qs
