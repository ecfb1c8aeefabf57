#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundation/util/Singleton.h"

namespace qs {

/// Names the place at a position, from colour-coded pictures of the campus.
class Map : public Singleton<Map> {
public:
    struct IDName {
        Colour colourID;
        std::string name;
    };

    /// One band of heights.
    struct Maplevel {
        float minHeight = 0;
        float maxHeight = 1;  ///< Not included.
        TexturePtr mapTexture;
        /// At the picture's centre; its scale in x is the width that the picture covers.
        Ref<SceneObject> mapTransform;
        int textureThreshold = 20;  ///< In steps of 1/255.
        std::vector<IDName> IDNames;

        std::string Sample(Vector3 position) const;
    };

    /// Whenever a sample differs from the one before, whoever took it.
    static inline StaticEvent<const std::string&> OnMapLocationChanged;

    std::optional<std::string> currentLocationName;
    std::string sampledLocation;
    std::vector<Maplevel> mapLevels;

    /// Empty for no place.
    std::string GetLocationNameAtPosition(Vector3 position);
};

}  // namespace qs
