#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Paths.h"

namespace qs {

/// Gives the current peer the sound card, and loads the bank's files beside the frame. Without a card it
/// logs one line and the peer stays quiet.
void OpenSound();

/// Mixes the next seconds and gives them as stereo samples from -1 to 1, left first.
using SoundRecorder = std::function<std::vector<float>(float seconds)>;

/// The same mixer without a card: sound advances only as the recorder asks for it.
SoundRecorder OpenLoopbackSound(const std::filesystem::path& folder = Paths::Generated() / "sounds");

}  // namespace qs
