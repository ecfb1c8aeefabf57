#pragma once

namespace qs {

/// How much work the current peer's picture may take.
struct Quality {
    static constexpr int lowest = 4;

    /// From 0, the best, to `lowest`. It starts from the setting graphics.quality.
    static int Level();
    static void SetLevel(int level);
    static const Quality& Current();

    /// The size at which the world is drawn, as a share of the screen's. The UI is always sharp.
    static float ResolutionScale();

    int shadowMapSize;
    float shadowDistance;  ///< Metres from the camera.

    /// Else only scenery has true shadows, which are kept for many frames, and BlobShadows are drawn.
    bool movingShadows;
    int samples;
    int lights;
    float mostPixels;
};

}  // namespace qs
