#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"

namespace qs {

/// The user's own pictures.
class Gallery {
public:
    /// The peer's own, or else its QuietGallery.
    static Gallery& Get();

    virtual ~Gallery() = default;

    /// Any folders in `name` are ignored. `done` gets why it failed, or an empty text.
    virtual void Save(const std::string& name, std::string jpeg, Callback<const std::string&> done) = 0;
};

struct QuietGallery : Gallery {
    void Save(const std::string& name, std::string jpeg, Callback<const std::string&> done) override {
        if (failure.empty()) pictures[name] = std::move(jpeg);
        done(failure);
    }

    std::map<std::string, std::string> pictures;
    std::string failure;  ///< When set, every save fails with it.
};

}  // namespace qs
