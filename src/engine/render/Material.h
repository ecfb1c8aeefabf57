#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Texture.h"

namespace qs {

enum class Shading {
    Lit,
    Unlit,
    /// The ring under a figure, on a quad. "MainColour" paints the ring, "Poly_A1" is the opacity of the disc
    /// inside it, "Poly_A2" that of a thin outer ring, and "Arrow" 1 shows an arrow towards +v.
    Ring,
    /// A bubble with moving stripes in "_SwirlColour1".
    Swirl,
};

enum class Blend { Opaque, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. Renderers share it, so change an Instance unless all of them are to change.
///
/// Two named properties reshape a mesh. The float "_fill" cuts it down to that height in metres above its
/// object: taller shapes get a flat top there, and shapes wholly above it vanish. The vector
/// "_BalloonPosition" stretches it so that its point (0, 1, 0) lies at that place in the world.
class Material {
public:
    static MaterialPtr Lit(Colour colour = Colour::white, std::string name = {});
    static MaterialPtr Unlit(Colour colour = Colour::white, TexturePtr texture = {},
                             Blend blend = Blend::Opaque);

    /// Lit and see-through by the colour's alpha: glass, water.
    static MaterialPtr Glass(Colour colour);
    static MaterialPtr Ring(Colour colour);
    static MaterialPtr Swirl(Colour colour);

    /// Lit and white, so that a mesh shows its own colours.
    static const Material& Default();

    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Colour colour = Colour::white;  ///< "_BaseColor"; multiplies the mesh's colours and the texture.
    TexturePtr texture;
    float glow = 0;       ///< At 1 it shows its full colour in any light.
    float nightGlow = 0;  ///< At 1 it turns to lamplight as night falls: windows, lamps.
    bool doubleSided = false;
    int order = 0;  ///< Among see-through things the lower is drawn first, whatever their distances.

    /// A copy, named "NAME (Instance)".
    MaterialPtr Instance() const;

    // A property that was never set reads as zero.
    Colour GetColour(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Vector3 GetVector(std::string_view property) const;
    void SetColour(std::string_view property, Colour value);
    void SetFloat(std::string_view property, float value) { properties_[std::string(property)] = value; }
    void SetVector(std::string_view property, Vector3 value) { properties_[std::string(property)] = value; }
    bool Has(std::string_view property) const { return properties_.contains(property); }

    /// Nothing but a colour and a glow, so that it can share a draw with others.
    bool IsPlain() const {
        return shading <= Shading::Unlit && blend == Blend::Opaque && !texture && !doubleSided &&
               properties_.empty();
    }
    float EffectiveGlow() const { return shading == Shading::Lit ? glow : 1; }

private:
    template <class T>
    T Get(std::string_view property) const;

    std::map<std::string, std::variant<float, Vector3, Colour>, std::less<>> properties_;
};

using Materials = std::vector<MaterialPtr>;

/// The default material beyond the end of the list; null for an empty entry, whose slot is not drawn.
inline const Material* MaterialOfSlot(const Materials& materials, std::size_t slot) {
    return slot < materials.size() ? materials[slot].get() : &Material::Default();
}

}  // namespace qs
