/*
 * Builds the ready-made materials and looks up their named properties. Each factory starts from
 * Lit or Glass and changes only what differs. Named values live in one map, except the base
 * colour, which GetColour and SetColour pass on to the `colour` field.
 */
#include "engine/render/Material.h"

namespace qs {
namespace {

constexpr std::string_view baseColour = "_BaseColor";
constexpr std::string_view instanceSuffix = " (Instance)";

}  // namespace

MaterialPtr Material::Lit(Colour colour, std::string name) {
    auto material = std::make_shared<Material>();
    material->colour = colour;
    material->name = std::move(name);
    return material;
}

MaterialPtr Material::Unlit(Colour colour, TexturePtr texture, Blend blend) {
    auto material = Lit(colour);
    material->shading = Shading::Unlit;
    material->texture = std::move(texture);
    material->blend = blend;
    return material;
}

MaterialPtr Material::Glass(Colour colour) {
    auto material = Lit(colour);
    material->blend = Blend::Alpha;
    return material;
}

// The paint goes into a property while the base colour stays white. Order -1 draws the ring before
// see-through things of order 0.
MaterialPtr Material::Ring(Colour colour) {
    auto material = Glass(Colour::white);
    material->shading = Shading::Ring;
    material->order = -1;
    material->SetColour("MainColour", colour);
    material->SetFloat("Poly_A1", 0.12F);
    material->SetFloat("Poly_A2", 0.5F);
    return material;
}

MaterialPtr Material::Swirl(Colour colour) {
    auto material = Glass(Colour::white);
    material->shading = Shading::Swirl;
    material->SetColour("_SwirlColour1", colour);
    return material;
}

const Material& Material::Default() {
    static const Material material;
    return material;
}

MaterialPtr Material::Instance() const {
    auto copy = std::make_shared<Material>(*this);
    // An instance of an instance keeps a single suffix.
    if (!name.ends_with(instanceSuffix)) copy->name += instanceSuffix;
    return copy;
}

template <class T>
T Material::Get(std::string_view property) const {
    const auto found = properties_.find(property);
    // get_if gives null for another type, so a float read as a colour comes back as T{}, just like
    // a property never set.
    const T* value = found == properties_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

Colour Material::GetColour(std::string_view property) const {
    return property == baseColour ? colour : Get<Colour>(property);
}

float Material::GetFloat(std::string_view property) const { return Get<float>(property); }

Vector3 Material::GetVector(std::string_view property) const { return Get<Vector3>(property); }

void Material::SetColour(std::string_view property, Colour value) {
    // Kept out of properties_, since any entry there ends IsPlain and with it the shared draw.
    if (property == baseColour) {
        colour = value;
    } else {
        properties_[std::string(property)] = value;
    }
}

}  // namespace qs
