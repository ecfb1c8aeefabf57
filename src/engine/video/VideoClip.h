#pragma once

#include <string>

namespace qs {

/// A video that comes with the program, by its name in content/videos.json.
struct VideoClip {
    std::string name;
};

}  // namespace qs
