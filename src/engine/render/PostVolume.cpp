/*
 * Blends the depth of field of all enabled volumes, in list order, into one setting.
 */
#include "engine/render/PostVolume.h"

namespace qs {

PostVolume::DepthOfField PostVolume::Blended() {
    DepthOfField result{.blur = 0};
    for (const PostVolume* volume : AllEnabled()) {
        const DepthOfField& own = volume->depthOfField;
        // Until there is some blur, focus and range are taken whole from the volume, so a
        // half-weighted first volume halves only the blur.
        const float share = result.blur == 0 ? 1 : volume->weight;
        result = {Lerp(result.focusDistance, own.focusDistance, share),
                  Lerp(result.sharpRange, own.sharpRange, share),
                  Lerp(result.blur, own.blur, volume->weight)};
    }
    return result;
}

}  // namespace qs
