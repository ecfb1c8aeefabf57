#pragma once

#include <random>
#include <vector>

#include "campus/media/Score.h"

namespace qs {

/// One note of the part at that pitch, as mono samples of about -1 to 1.
std::vector<float> PlayNote(const ScorePart& part, float hz, int sampleRate, std::mt19937& dice);

}  // namespace qs
