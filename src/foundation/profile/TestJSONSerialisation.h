#pragma once

#include "engine/core/Component.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

/// An authoring aid that holds a profile beside a JSON text; it does nothing with either.
class TestJSONSerialisation : public Component {
public:
    Shared<ProfileData> data = Shared<ProfileData>::New();
    std::string JSONData;
};

}  // namespace qs
