#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace qs {

/// Null unless the bytes are OGG Vorbis with one or two channels, of less than about 20 minutes.
AudioClipPtr DecodeOgg(std::string name, std::string_view ogg);

std::string EncodeOgg(const AudioClip& clip);

}  // namespace qs
