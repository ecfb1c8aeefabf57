#pragma once

#include "engine/render/EnabledList.h"

namespace qs {

/// Depth of field on the screen's camera, wherever that is. Later volumes are blended over earlier ones.
class PostVolume : public EnabledList<PostVolume> {
public:
    struct DepthOfField {
        float focusDistance = 3;  ///< Metres.
        float sharpRange = 1.5F;  ///< Metres before and behind the focus; the blur grows over as much again.
        float blur = 0.009F;      ///< The widest radius, as a share of the picture's height.
    };

    float weight = 1;
    DepthOfField depthOfField;

    /// Of all enabled volumes; with none, the blur is 0.
    static DepthOfField Blended();
};

}  // namespace qs
