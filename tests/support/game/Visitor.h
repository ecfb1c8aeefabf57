#pragma once

#include "foundation/profile/ProfileData.h"
#include "support/TestInput.h"
#include "support/TestPeer.h"

namespace qs {

class Pace;
class Player;

/// One client of an OpenDay, or of a visit of the real programs. Reach into it with `ann.Do([&] { ... })`,
/// or hold a `Peer::Scope`. What takes time here advances every peer of its pace.
class Visitor : public TestPeer {
public:
    Visitor(Pace& pace, const std::string& name, std::vector<std::string> arguments, double wallTime);
    virtual ~Visitor() = default;

    /// Keys, mouse, touch and gamepad.
    TestInput hands;

    const std::string& Name() const { return options().name; }
    std::string PlayerId();

    /// Its avatar has been placed.
    bool IsInWorld();

    /// Its own avatar; throws when there is none.
    Player& player();
    Vector3 Position();
    ProfileData& Profile();

    /// Its avatar as another peer has it, the server or another visitor; or null.
    Player* SeenBy(TestPeer& other);

    /// The first of that type in its scene, active or not; throws when there is none.
    template <class T>
    T& The() {
        return *Do([] { return Ref<T>(FindInScene<T>(Inactive::Include)); });
    }

    std::string VisibleText();

    /// A widget, by its label or its object's name.
    virtual void ClickOn(std::string_view label);

    /// Points at a place in the world, as the main camera shows it, and clicks or taps.
    virtual void ClickAt(Vector3 place);

    /// Puts the avatar there and lets it land.
    void Teleport(Vector3 place);

    /// Walks there along a path, as after a click on the ground. False when it does not come that near.
    [[nodiscard]] virtual bool WalkTo(Vector3 place, Duration limit = 90s, float near = 0.7F);

    /// As closing the window does. Afterwards this visitor is gone; joining under its name starts its device
    /// again.
    virtual void Quit();

    /// Gone at once, with no chance to store anything.
    void Crash();

    /// What its owner does when it is gone.
    std::function<void()> leave;

protected:
    Pace& pace_;
};

}  // namespace qs
