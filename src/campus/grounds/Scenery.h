#pragma once

#include <random>

#include "campus/GroundPlan.h"
#include "campus/grounds/Palette.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshBuilder.h"

namespace qs {

using plan::Spot;

/// Where scenery goes in a scene. The two are apart so that looks can be hidden while the ground still holds.
struct Site {
    SceneObject* looks;  ///< Null on the server.
    SceneObject& solids;

    Site Child(const std::string& name) const;
};

/// A part of the campus, modelled once in a process and then placed in the scene of any number of peers:
/// its meshes, what is solid, its signs and its lamps. A prop is modelled at the origin, facing +z.
class Scenery {
public:
    MeshBuilder mesh;

    /// Models at a spot, measured from the spot of the At around it. Each outermost one is a mesh of its own.
    void At(Spot spot, const std::function<void()>& model);
    void At(Spot spot, void (*prop)(Scenery&)) {
        At(spot, [&] { prop(*this); });
    }

    /// An unseen box that stands on `foot`.
    void Solid(Vector3 foot, Vector3 size, float yaw = 0);

    /// An unseen box that only the camera keeps out of, for what hides the avatar without stopping it, such
    /// as a tree's crown. Clients only.
    void CameraScreen(Vector3 foot, Vector3 size, float yaw = 0);

    /// Seen and solid. A ramp rises towards +z; avatars climb no steps, so every rise needs one.
    void Block(Colour colour, Vector3 foot, Vector3 size, float bevel = 0.05F);
    void Ramp(Colour colour, Spot foot, Vector3 size);
    void Stairs(Colour colour, Spot foot, Vector3 size);

    /// An unseen surface of any shape; model it in the present spot's space.
    void SolidShape(const std::function<void(MeshBuilder&)>& model);

    /// Text whose letters are about `height` metres high, centred on the spot and read from its front.
    void Sign(std::string text, Spot spot, float height, Colour colour, std::string icon = {});

    /// The same lying on the ground, read by someone who looks the way the spot faces.
    void GroundSign(std::string text, Spot spot, float height, Colour colour, std::string icon = {});

    /// A share of a lamp's usual strength, for one that hangs close over what it lights.
    void Lamp(Vector3 position, float range = 8, Colour colour = Colour::Hex(0xFFC266),
              bool onlyAtNight = true, float share = 1);

    /// Dice of its own, so that the campus is the same on every machine.
    float Roll(float low, float high);

    /// Runs the modelling and finishes the result.
    static Scenery Model(const std::function<void(Scenery&)>& model);

    /// Whether one of its boxes lies within `margin` of the point, seen from above.
    bool Blocks(Vector3 point, float margin) const;

    void Place(const Site& site) const;

    /// All that is drawn, for what moves or is recoloured as a whole.
    MeshPtr Merged() const;

    bool castsShadows = true;

private:
    struct Box {
        Spot centre;
        Vector3 size;
    };
    struct Lettering {
        std::string text;
        std::string icon;
        Pose pose;
        float height;
        Colour colour;
    };
    struct Glow {
        Vector3 position;
        float range;
        Colour colour;
        bool onlyAtNight;
        float share;
    };

    Spot InWorld(Spot spot) const { return frames_.back().Offset(spot.position, spot.yaw); }
    void FinishMesh();
    static void PlaceLettering(SceneObject& parent, const Lettering& lettering);

    std::vector<Spot> frames_{Spot{}};
    std::vector<MeshPtr> meshes_;
    std::vector<MeshPtr> shapes_;
    std::vector<Box> boxes_;
    std::vector<Box> screens_;
    std::vector<Lettering> letterings_;
    std::vector<Glow> lamps_;
    std::mt19937 dice_;
};

/// The point at that distance from the origin, on a heading (0 is +z, 90 is +x).
inline Vector3 OnCircle(float heading, float radius, float height = 0) {
    return (Quaternion::Yaw(heading) * Vector3::forward * radius).WithY(height);
}

}  // namespace qs
