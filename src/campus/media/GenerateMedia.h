#pragma once

#include <string>

namespace qs {

/// Makes the bank's sounds, the music and the videos in Paths::Generated(), from content/sounds.json and
/// content/videos.json. What was made before from the same data and the same `sourceVersion` is left alone.
void GenerateMedia(const std::string& sourceVersion);

}  // namespace qs
