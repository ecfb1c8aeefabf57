/*
 * Turns a world position into a place name by reading one pixel of a map picture.
 * `GetLocationNameAtPosition` picks the first level whose heights contain the position, and
 * `Sample` matches the pixel there against that level's colours.
 */
#include "world/map/Map.h"

#include <algorithm>

namespace qs {
namespace {

// Compares squared distances in RGB and ignores alpha. With a threshold of 20 the limit is 400:
// truncated differences of 11 in each channel give 363 and match, 12 in each give 432 and don't.
bool AreClose(Colour a, Colour b, int threshold) {
    const auto squaredSteps = [](float difference) { return int(difference * 255) * int(difference * 255); };
    return squaredSteps(a.r - b.r) + squaredSteps(a.g - b.g) + squaredSteps(a.b - b.b) <=
           threshold * threshold;
}

}  // namespace

std::string Map::Maplevel::Sample(Vector3 position) const {
    if (!mapTexture || !mapTransform || mapTexture->IsRenderTarget()) return {};
    const Bitmap& pixels = mapTexture->Pixels();
    const auto width = float(pixels.width);
    const auto height = float(pixels.height);
    // From world units to pixels: 64 units off centre, on a picture 512 pixels wide that covers
    // 256 units, is 128 pixels, so column 384.
    const Vector3 offset = (position - mapTransform->Position()) / mapTransform->LocalScale().x * width;
    const float column = offset.x + width / 2;
    const float row = offset.z + height / 2;
    const bool isInside = column >= 0 && row >= 0 && column < width && row < height;
    if (!isInside) return {};

    const Colour pixel = pixels.At(int(column), int(row));
    for (const IDName& place : IDNames) {
        if (AreClose(place.colourID, pixel, textureThreshold)) return place.name;
    }
    return {};
}

std::string Map::GetLocationNameAtPosition(Vector3 position) {
    const auto level = std::ranges::find_if(mapLevels, [&](const Maplevel& band) {
        return band.minHeight <= position.y && position.y < band.maxHeight;
    });
    // A height outside every level leaves the stored names alone and raises no event.
    if (level == mapLevels.end()) return {};

    sampledLocation = level->Sample(position);
    // The first sample always counts as a change, even an empty one, because the optional starts
    // without a value.
    if (sampledLocation != currentLocationName) {
        OnMapLocationChanged.Raise(sampledLocation);
        currentLocationName = sampledLocation;
    }
    return sampledLocation;
}

}  // namespace qs
