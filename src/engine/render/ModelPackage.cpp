/*
 * Turns a list of placed models into the bytes of a binary glTF file and back, and hangs such a
 * list under a scene object. Writer collects everything in one glTF model with a single buffer,
 * where parts point to meshes, and meshes to materials and accessors, by index. Reader goes the
 * other way, materials first, then meshes, then nodes, and checks indices and sizes before it uses
 * them. Both share the mirroring, the colour curve and the glow attribute, so a change to one side
 * needs its counterpart on the other. A Writer or Reader gathers state as it works and serves for
 * one package.
 */
#include "engine/render/ModelPackage.h"

#include <bit>
#include <cstring>
#include <sstream>

#include <tiny_gltf.h>

#include "engine/render/MeshRenderer.h"

namespace qs {
namespace {

namespace gltf = tinygltf;

// The file's space is right-handed and its colours are linear; x is mirrored on the way in and out.
constexpr float displayGamma = 2.2F;
constexpr const char* glowsAttribute = "_GLOWS";  ///< Glow, night glow and foot.

// Mirroring twice gives the same vector again, so one function serves both directions. It also
// turns triangles inside out, which is why the order of indices has to be reversed as well.
Vector3 Mirror(Vector3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about the x axis and reverses those about y and z: a quarter turn of
// yaw, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quaternion Mirror(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }

// Writing raises to 2.2 and reading to 1 / 2.2, so 0.5 is stored as about 0.218 and comes back as
// 0.5. Alpha is no colour and stays as it is. Negative channels become 0 first, since a fractional
// power of a negative number is NaN.
Colour Raised(Colour colour, float power) {
    const auto raise = [&](float channel) { return std::pow(std::max(channel, 0.0F), power); };
    return {raise(colour.r), raise(colour.g), raise(colour.b), colour.a};
}

std::vector<double> Numbers(Vector3 v) { return {v.x, v.y, v.z}; }

// Builds the file in memory. The maps remember by address what is already written, so equal
// materials in two separate objects are still written twice.
class Writer {
public:
    std::string Write(const ModelPackage& package) {
        file_.asset.version = "2.0";
        // AddAccessor appends to buffer 0, so the buffer must be there before the first model is
        // added.
        file_.buffers.emplace_back();
        file_.defaultScene = 0;
        gltf::Scene& scene = file_.scenes.emplace_back();
        for (const ModelPackage::Part& part : package.parts) {
            scene.nodes.push_back(int(file_.nodes.size()));
            gltf::Node& node = file_.nodes.emplace_back();
            const Quaternion rotation = Mirror(part.rotation);
            node.name = part.name;
            node.translation = Numbers(Mirror(part.position));
            node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
            node.scale = Numbers(part.scale);
            // The reference to the node stays valid here because AddModel adds meshes, materials
            // and accessors but no nodes. A part without triangles keeps its node, with no mesh,
            // and so keeps its name and place.
            if (part.model.mesh && !part.model.mesh->indices.empty()) node.mesh = AddModel(part.model);
        }
        // A package without any triangles has put nothing in the buffer, and glTF does not allow a
        // buffer of zero length.
        if (file_.buffers[0].data.empty()) file_.buffers.clear();
        std::ostringstream bytes;
        gltf::TinyGLTF().WriteGltfSceneToStream(&file_, bytes, false, true);
        return bytes.str();
    }

private:
    // Appends the values to the buffer as they lie in memory, and returns the index of the new
    // accessor. T must therefore be tightly packed floats or 32-bit indices that match `type`.
    // Such sizes are multiples of four, so each view starts aligned without padding.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type) {
        auto& data = file_.buffers[0].data;
        gltf::BufferView& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* start = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), start, start + view.byteLength);

        gltf::Accessor& accessor = file_.accessors.emplace_back();
        accessor.bufferView = int(file_.bufferViews.size()) - 1;
        accessor.componentType =
            std::is_integral_v<T> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = type;
        accessor.count = values.size();
        return int(file_.accessors.size()) - 1;
    }

    int AddMaterial(const Material& material) {
        // The index is taken before the material is appended, so it is the place that the new one
        // is about to get. A material met again returns its first index.
        const auto [entry, isNew] = materials_.try_emplace(&material, int(file_.materials.size()));
        if (!isNew) return entry->second;
        gltf::Material& written = file_.materials.emplace_back();
        const Colour colour = Raised(material.colour, displayGamma);
        written.name = material.name;
        written.pbrMetallicRoughness.baseColorFactor = {colour.r, colour.g, colour.b, colour.a};
        written.pbrMetallicRoughness.metallicFactor = 0;
        written.alphaMode = material.blend == Blend::Opaque ? "OPAQUE" : "BLEND";
        written.doubleSided = material.doubleSided;
        // glTF has no fields for these two strengths, so they travel as extras, under the names
        // that ReadMaterial looks up.
        written.extras =
            gltf::Value(gltf::Value::Object{{"glow", gltf::Value(double(material.EffectiveGlow()))},
                                            {"nightGlow", gltf::Value(double(material.nightGlow))}});
        return entry->second;
    }

    // The mesh must have at least one vertex. The key holds mesh and materials together, because a
    // glTF primitive names its material: one mesh with two sets of materials becomes two meshes in
    // the file.
    int AddModel(const Model& model) {
        const auto [entry, isNew] =
            models_.try_emplace({model.mesh, model.materials}, int(file_.meshes.size()));
        if (!isNew) return entry->second;

        const Mesh& mesh = *model.mesh;
        std::vector<Vector3> positions, normals, glows;
        std::vector<Colour> colours;
        // The box starts with no size at the first vertex, not at the origin, which may lie
        // outside the mesh. It is measured after mirroring, as the limits must fit the stored
        // numbers.
        Bounds bounds = Bounds::Around(Mirror(mesh.vertices[0].position), {});
        for (const Mesh::Vertex& vertex : mesh.vertices) {
            bounds.Include(positions.emplace_back(Mirror(vertex.position)));
            normals.push_back(Mirror(vertex.normal));
            glows.push_back({vertex.glow, vertex.nightGlow, vertex.foot});
            colours.push_back(Raised(vertex.colour, displayGamma));
        }
        gltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        // glTF demands these limits for positions. They must be set before the next AddAccessor,
        // while the positions are still the last accessor.
        file_.accessors.back().minValues = Numbers(bounds.min);
        file_.accessors.back().maxValues = Numbers(bounds.max);
        primitive.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = AddAccessor(colours, TINYGLTF_TYPE_VEC4);
        primitive.attributes[glowsAttribute] = AddAccessor(glows, TINYGLTF_TYPE_VEC3);

        gltf::Mesh& written = file_.meshes.emplace_back();
        // The primitives of all slots carry the same attributes and differ in indices and material
        // only. The vertices are thus stored once, and ReadModel sees by the equal attributes that
        // it need not read them again.
        for (std::size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
            const Material* material = MaterialOfSlot(model.materials, slot);
            std::vector<std::uint32_t> indices;
            mesh.AppendSlot(slot, 0, true, indices);
            // A slot that is left out gets no primitive. ReadModel makes one slot per primitive,
            // so the slots after it move up by one place when the file is read.
            if (!material || indices.empty()) continue;
            primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR);
            primitive.material = AddMaterial(*material);
            written.primitives.push_back(primitive);
        }
        return entry->second;
    }

    gltf::Model file_;
    std::map<const Material*, int> materials_;
    std::map<std::pair<MeshPtr, Materials>, int> models_;
};

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(std::string("the model package ") + fault);
}

// Every index from the file that picks an entry of a list goes through here. glTF indices that are
// absent are -1 in tinygltf, so they are refused too, unless the caller tests for them first.
template <class T>
const T& Entry(const std::vector<T>& list, int index) {
    Require(index >= 0 && std::size_t(index) < list.size(), "refers to something that it does not hold");
    return list[std::size_t(index)];
}

/// Numbers that must be finite; `fallback` when the file gives none.
template <class T>
T FromNumbers(const std::vector<double>& numbers, T fallback) {
    // T must consist of floats alone, since its size sets how many numbers are expected: three for
    // a Vector3, four for a Quaternion or Colour. Any other count gives the fallback.
    std::array<float, sizeof(T) / sizeof(float)> parts;
    if (numbers.size() != parts.size()) return fallback;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The comparison is false for NaN, so this refuses NaN and infinity along with large
        // numbers.
        Require(std::abs(numbers[i]) < 1e9, "holds a number that is out of range");
        parts[i] = float(numbers[i]);
    }
    return std::bit_cast<T>(parts);
}

/// Reads files of the form that Writer gives them.
class Reader {
public:
    ModelPackage Read(std::string_view bytes) {
        gltf::TinyGLTF loader;
        loader.SetFsCallbacks({});
        // Pictures are accepted without decoding them, as ReadMaterial takes no textures.
        loader.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&file_, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         unsigned(bytes.size())))
            throw std::runtime_error("the model package cannot be read: " + error);

        // The order matters: models look up materials_, and nodes look up models. Parts that name
        // the same mesh get the same shared Mesh.
        for (const gltf::Material& material : file_.materials) materials_.push_back(ReadMaterial(material));
        std::vector<Model> models;
        for (const gltf::Mesh& mesh : file_.meshes) models.push_back(ReadModel(mesh));
        ModelPackage package;
        for (const gltf::Node& node : file_.nodes) {
            // Parts have no parent and keep position, rotation and scale apart, so a hierarchy or
            // a ready-made matrix cannot be represented and is refused.
            Require(node.children.empty() && node.matrix.empty(), "is not a flat list of placed models");
            package.parts.push_back({node.name, node.mesh < 0 ? Model{} : Entry(models, node.mesh),
                                     Mirror(FromNumbers(node.translation, Vector3{})),
                                     Mirror(FromNumbers(node.rotation, Quaternion{})).Normalized(),
                                     FromNumbers(node.scale, Vector3::one)});
        }
        return package;
    }

private:
    template <class T>
    std::vector<T> ReadAccessor(int index) const {
        const gltf::Accessor& accessor = Entry(file_.accessors, index);
        const gltf::BufferView& view = Entry(file_.bufferViews, accessor.bufferView);
        const auto& data = Entry(file_.buffers, view.buffer).data;
        const int type =
            std::is_integral_v<T> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
        // A stride equal to the size of T means that the values lie close together with the right
        // number of components: 12 bytes for a Vector3, 16 for a Colour. Interleaved data is
        // refused, because the copy below takes one solid block.
        Require(accessor.componentType == type && accessor.ByteStride(view) == int(sizeof(T)),
                "stores numbers in a form that is not supported");
        // Each test makes the subtraction in the next one unable to wrap below zero, and dividing
        // avoids a product that could overflow. With 100 bytes, a view at 40 and an accessor at
        // 12, 48 bytes remain, enough for 4 Vector3.
        Require(view.byteOffset <= data.size() && accessor.byteOffset <= data.size() - view.byteOffset &&
                    accessor.count <= (data.size() - view.byteOffset - accessor.byteOffset) / sizeof(T),
                "points beyond its end");
        std::vector<T> values(accessor.count);
        // With no values the offset may equal the size of the data, where there is no element to
        // take the address of.
        if (!values.empty())
            std::memcpy(values.data(), &data[view.byteOffset + accessor.byteOffset],
                        values.size() * sizeof(T));
        return values;
    }

    template <class T>
    std::vector<T> ReadAttribute(const gltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<T>() : ReadAccessor<T>(found->second);
    }

    static MaterialPtr ReadMaterial(const gltf::Material& read) {
        // Strengths are held between 0 and 1 whatever the file says, and a missing one counts as
        // 0.
        const auto extra = [&](const char* name) {
            return read.extras.Has(name)
                       ? float(std::clamp(read.extras.Get(name).GetNumberAsDouble(), 0.0, 1.0))
                       : 0;
        };
        const Colour colour = FromNumbers(read.pbrMetallicRoughness.baseColorFactor, Colour::white);
        MaterialPtr material = Material::Lit(Raised(colour, 1 / displayGamma), read.name);
        material->blend = read.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
        material->doubleSided = read.doubleSided;
        material->glow = extra("glow");
        material->nightGlow = extra("nightGlow");
        return material;
    }

    void ReadVertices(const gltf::Primitive& primitive, Mesh& mesh) const {
        const auto positions = ReadAttribute<Vector3>(primitive, "POSITION");
        auto normals = ReadAttribute<Vector3>(primitive, "NORMAL");
        auto colours = ReadAttribute<Colour>(primitive, "COLOR_0");
        auto glows = ReadAttribute<Vector3>(primitive, glowsAttribute);
        // Only positions decide the number of vertices. Attributes that are absent or too short
        // are filled up, and longer ones are cut, so the loop can index all four lists alike.
        normals.resize(positions.size(), Vector3::up);
        colours.resize(positions.size(), Colour::white);
        glows.resize(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Colour colour = Raised(colours[i], 1 / displayGamma);
            // A sum with NaN or infinity in it is never finite, so one test covers all the terms.
            // Finite numbers so large that their sum overflows are refused too.
            Require((positions[i] + normals[i] + glows[i]).IsFinite() &&
                        std::isfinite(colour.r + colour.g + colour.b + colour.a),
                    "holds a number that is out of range");
            mesh.vertices.push_back(
                {Mirror(positions[i]), Mirror(normals[i]), {}, colour, glows[i].x, glows[i].y, glows[i].z});
        }
    }

    Model ReadModel(const gltf::Mesh& read) const {
        Mesh mesh;
        Materials materials;
        // Points into `read`, which outlives the loop. Only neighbouring primitives are compared,
        // so vertices shared with an earlier, separated primitive are read again.
        const std::map<std::string, int>* lastAttributes = nullptr;
        std::uint32_t first = 0;
        for (const gltf::Primitive& primitive : read.primitives) {
            if (!lastAttributes || *lastAttributes != primitive.attributes) {
                // Indices in the file count from the start of their own vertices. If 4 vertices
                // are already in the mesh, `first` is 4 and index 0 becomes 4.
                first = std::uint32_t(mesh.vertices.size());
                ReadVertices(primitive, mesh);
            }
            lastAttributes = &primitive.attributes;
            const auto indices = ReadAccessor<std::uint32_t>(primitive.indices);
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0,
                    "is not all triangles");
            mesh.slots.push_back({std::uint32_t(mesh.indices.size()), std::uint32_t(indices.size())});
            // Going backwards undoes the flip that mirroring causes: 0 1 2, 3 4 5 becomes 5 4 3, 2
            // 1 0, the same triangles facing the other way. It relies on the count being a
            // multiple of three, as required above.
            for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
                // The limit is the number of vertices in this group, not in the whole mesh.
                // Testing before adding `first` also keeps the sum from wrapping.
                Require(*index < mesh.vertices.size() - first, "names a vertex that it does not hold");
                mesh.indices.push_back(first + *index);
            }
            materials.push_back(primitive.material < 0 ? Material::Lit()
                                                       : Entry(materials_, primitive.material));
        }
        // The bounds come from the vertices just read, and the limits in the file are not relied
        // on.
        mesh.FitBounds();
        return {std::make_shared<const Mesh>(std::move(mesh)), std::move(materials)};
    }

    gltf::Model file_;
    Materials materials_;
};

}  // namespace

ModelPackage ModelPackage::FromGlb(std::string_view bytes) { return Reader().Read(bytes); }

std::string ModelPackage::ToGlb() const { return Writer().Write(*this); }

// Each call makes new objects, but they share the meshes and materials of the package. A part
// without a mesh still becomes an object, which draws nothing.
void ModelPackage::AddTo(SceneObject& parent) const {
    for (const Part& part : parts) {
        SceneObject& object =
            AddScenery(parent, part.name, part.model.mesh, part.position, 0, part.model.materials).object();
        // AddScenery can only turn about the vertical axis, so it gets 0 and the full rotation
        // replaces that here.
        object.SetLocalRotation(part.rotation);
        object.SetLocalScale(part.scale);
    }
}

}  // namespace qs
