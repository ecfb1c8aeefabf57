#pragma once

#include <fstream>

#include "support/game/RealPrograms.h"
#include "support/game/Visitor.h"

namespace qs {

/// The real client in this process, with a window of its own on an X display, real GL, the sound card, the
/// video decoder and a desktop's devices, at home in a folder of the programs, against their backend and
/// server, in real time. Its input comes as a person's does: X events that xdotool gives the display. The
/// scene is read only to learn where to point. Its log is also written to NAME-client.log beside theirs.
class DesktopVisitor : public Visitor {
public:
    /// Opens the window and loads the first scene, as the program does; returns at once.
    DesktopVisitor(Pace& pace, RealPrograms& programs, const std::string& name, const std::string& display,
                   Vector2 size);
    ~DesktopVisitor() override;

    void ClickOn(std::string_view label) override;
    void ClickAt(Vector3 place) override;

    /// Clicks the ground on the way, as far ahead as the view shows it, and turns the view when it shows
    /// none of the way.
    [[nodiscard]] bool WalkTo(Vector3 place, Duration limit = 90s, float near = 0.7F) override;

    /// As a window manager does when its close button is pressed; then waits until the client has finished.
    void Quit() override;

    /// Pixels count from the bottom left, as on Screen.
    void MovePointer(Vector2 pixel);
    /// Points, lets a physics step find what lies there, and presses and releases the left button.
    void Click(Vector2 pixel);
    /// Drags with the right button, which orbits the camera: positive pixels to the right.
    void DragSideways(float pixels);
    /// Drags until the camera looks towards that place, give or take `within` degrees.
    void Face(Vector3 place, float within = 15);
    void Type(const std::string& text);
    /// A key by its X name, such as "Return".
    void PressKey(const std::string& key);

    /// When QUARRYSTONE_SHOTS names a folder, saves the window there as NAME.png, as the display shows it.
    void Shot(const std::string& name);

    /// Every warning and error so far, each on a line that begins with its level.
    const std::string& Complaints() const { return *complaints_; }

private:
    void Xdotool(std::vector<std::string> arguments);
    /// The left button, where the pointer is.
    void PressButton();
    std::optional<Vector2> OnScreen(Vector3 place);
    float CameraYaw();
    /// Points a metre apart along the path there, for up to 25 m.
    std::vector<Vector3> Way(Vector3 place);
    /// The points of the way there that a click on the ground would reach, the farthest first.
    std::vector<Vector2> Waypoints(Vector3 place);
    /// Whether the pointer, where it rests, finds something to use in place of the ground.
    bool IsPointerCovered();
    /// Whether it finds something to use that stands there, other than the avatar itself.
    bool IsPointerOn(Vector3 place);
    /// The first corner of the way there that lies clear of the avatar. The stretch to it is clear of walls.
    Vector3 NextCorner(Vector3 place);
    /// Waits a little for the view to come to rest, as it does when the avatar stops, so that the ground
    /// under the pointer stays where it was found.
    void SettleView();
    /// Holds the key until the condition holds or the time is up.
    void HoldKey(const std::string& key, Duration limit, const std::function<bool()>& done = {});

    std::string display_;
    Vector2 size_;
    unsigned long window_ = 0;   ///< The X window.
    float turnPerPixel_ = 0.3F;  ///< Degrees for a pixel of a drag to the right: a guess until measured.
    std::shared_ptr<std::string> complaints_ = std::make_shared<std::string>();
    std::shared_ptr<std::ofstream> logFile_;
};

}  // namespace qs
