#pragma once

#include "engine/ui/Image.h"

namespace qs {

/// Mutes the audio sources, such as music and videos, and remembers that on this device.
class UIMuteSound : public Component {
public:
    Sprite mutedSprite;
    Sprite unmutedSprite;
    Ref<Image> _btnImage;

    /// Without `flip` it only applies the present state.
    void MuteSound(bool flip);

private:
    void OnStart() override;

    bool _muted = false;
};

}  // namespace qs
