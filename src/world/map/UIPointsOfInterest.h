#pragma once

#include <vector>

#include "player/avatar/Player.h"

namespace qs {

class Image;

/// A strip with a dot above each point of interest, and each chosen player, that lies ahead of the camera.
class UIPointsOfInterest : public Component {
public:
    static inline PeerLocal<Ref<UIPointsOfInterest>> instance;

    Ref<SceneObject> pointsOfInterestParent;  ///< Its children are the points.
    std::vector<Ref<SceneObject>> pointsOfInterest;
    Template pointDotTemplate;  ///< Both put an Image on their root.
    Template stickDotTemplate;
    std::vector<Ref<Image>> pointDots;
    std::vector<Ref<Image>> stickDots;
    std::vector<Ref<Player>> sticks;

    void AddStick(Player& player);
    void RemoveStick(Player& player);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void PlaceDot(Image& dot, const SceneObject* target);
};

/// Hands the local player to the compass graph on its own object.
class CompassSetPlayer : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace qs
