#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/Component.h"

namespace qs {

/// The ears. Of several, the one enabled last hears; while there is none, sounds are heard from where the
/// last one was.
class AudioListener : public Component {
public:
    /// Holds every AudioSource where it is. Events of the bank go on.
    static inline PeerLocal<bool> paused;

    /// How a sound at that place is heard: in full within a tenth of `range`, and not at all beyond it.
    static Mix Hear(Vector3 position, float range);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qs
