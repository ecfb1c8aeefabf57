/*
 * Drives the desktop client from outside as a person would: xdotool sends keys, clicks and pointer
 * moves to the X display, and the effect is read back from the peer's own state. The methods that
 * send input let pace_ run frames afterwards, so that the client can take it in. The constructor
 * prepares the environment, log, settings and window in that order, and keeps the window's id for
 * pointer moves, pictures and closing. WalkTo builds on nearly all the rest: it clicks on visible
 * points of the path, and turns the view or walks by keys when there are none.
 */
#include "support/game/DesktopVisitor.h"

#include <iostream>
#include <span>

#include <spawn.h>
#include <sys/wait.h>

#include "campus/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/device/desktop/DesktopDevices.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/ui/UIManager.h"
#include "player/avatar/Player.h"
#include "support/TestUi.h"
#include "support/game/Pace.h"
#include "support/game/XDisplay.h"
#include "world/interactables/IInteractable.h"

namespace qs {
namespace {

using std::chrono::steady_clock;

/// The variables that the client reads outside its settings, so that it keeps to the folder and the display.
void PrepareEnvironment(const std::filesystem::path& home, const std::string& display) {
    std::filesystem::create_directories(home);
    // Without these two variables the client is left with the X display and the folder given
    // below.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"}) unsetenv(name);
    const std::map<std::string, std::string> variables{
        {"DISPLAY", display},    {"SDL_VIDEODRIVER", "x11"}, {"QUARRYSTONE_HOME", home},
        {"HOME", home},          {"XDG_RUNTIME_DIR", home},  {"XDG_CONFIG_HOME", home / ".config"},
        {"XDG_DATA_HOME", home}, {"ALSOFT_DRIVERS", "null"}};
    // These replace what the process already has. The environment is shared by the whole process,
    // so it must be set before OpenDesktop opens the display.
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
    // The final 0 keeps a value that was set outside, unlike the variables above.
    setenv("LP_NUM_THREADS", "3", 0);
}

}  // namespace

DesktopVisitor::DesktopVisitor(Pace& pace, RealPrograms& programs, const std::string& name,
                               const std::string& display, Vector2 size)
    : Visitor(pace, name, {}, double(std::time(nullptr))), display_(display), size_(size) {
    PrepareEnvironment(programs.Folder() / name, display);
    // Opened for appending, so a second visitor of the same name adds to the log instead of wiping
    // it.
    logFile_ = std::make_shared<std::ofstream>(programs.Folder() / (name + "-client.log"), std::ios::app);
    LogSink& sink = Get<LogSink>();
    // The observer set by the base class is still called first, so errors go on being captured
    // there. The lambda shares ownership of the file and the complaints, and so does not depend on
    // this object's members.
    sink.observer = [earlier = sink.observer, complaints = complaints_, file = logFile_](
                        LogLevel level, const std::string& line) {
        earlier(level, line);
        const char* word = level == LogLevel::Error     ? "error"
                           : level == LogLevel::Warning ? "warning"
                                                        : "info";
        *file << word << ' ' << line << std::endl;
        if (level != LogLevel::Info) *complaints += Format("{} {}\n", word, line);
    };

    const auto secret = [&](const char* file) {
        return ReadFile(programs.Folder() / "var/secrets" / file).value_or("");
    };
    // The settings go in before OpenDesktop, which takes no arguments, and the scenes are
    // registered before the first is loaded.
    Do([&] {
        Settings& settings = Service<Settings>();
        settings.Set("backend.url", programs.Variable("QUARRYSTONE_BACKEND_URL"));
        settings.Set("server.port", programs.Variable("QUARRYSTONE_SERVER_PORT"));
        settings.Set("photos.access_key", secret("photos-access-key"));
        settings.Set("photos.secret_key", secret("photos-secret-key"));
        settings.Set("window.width", std::to_string(int(size.x)));
        settings.Set("window.height", std::to_string(int(size.y)));
        OpenDesktop();
        RegisterScenes();
        Service<Scene>().LoadNow(FirstScene());
    });

    XDisplay x(display_);
    // An id of 0 means that the window is not there yet. The condition stores each answer in
    // window_, which therefore holds the right id as soon as the wait succeeds.
    EXPECT_TRUE(
        Eventually([&] { return (window_ = x.Find(std::string(Application::productName))) != 0; }, 10s));
}

DesktopVisitor::~DesktopVisitor() {
    // What the window showed when the test went wrong, while it is still there.
    if (!testing::Test::HasFailure() || Do(Application::HasFinished)) return;
    // An exception that left the destructor would end the whole test program, so a failed picture
    // is only reported.
    try {
        Shot(options().name + "-at-failure");
    } catch (const std::exception& error) {
        std::cerr << "No picture of the failure: " << error.what() << "\n";
    }
}

void DesktopVisitor::Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> words;
    // The pointers lead into the strings of `arguments`, which must not change or grow until the
    // child has been started. posix_spawnp needs the null at the end of the list.
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, "xdotool", nullptr, nullptr, words.data(), environ), 0);
    int status = 0;
    // Waiting here keeps the inputs in order: the next xdotool starts only after this one has
    // ended.
    waitpid(child, &status, 0);
    // A failed assertion returns from this method only; the caller carries on with the test
    // already marked as failed.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << JoinWith(arguments, " ");
}

void DesktopVisitor::MovePointer(Vector2 pixel) {
    const auto moveTo = [&](int x, int y) {
        Xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)});
    };
    const int x = int(std::lround(pixel.x));
    // In a window 720 high, y = 0 at the bottom becomes row 719, and y = 719 becomes row 0.
    const int y = int(std::lround(size_.y - 1 - pixel.y));  // The display counts rows from the top.
    // Judged by what the client has seen, not by what was sent. The 1.5 pixels leave room for
    // rounding.
    const auto arrived = [&] { return Distance(Do(Input::PointerPosition), pixel) < 1.5F; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A move to where the display already has the pointer reports nothing; a detour makes sure.
        if (attempt > 0) {
            // The second attempt goes 4 pixels aside on both axes and the third 8, with frames in
            // between so that the client sees the detour as a move of its own.
            moveTo(x + 4 * attempt, y + 4 * attempt);
            pace_.Frame(2);
        }
        moveTo(x, y);
        if (pace_.Await(arrived, 1.5s)) return;
    }
    const Vector2 seen = Do(Input::PointerPosition);
    const auto [atX, atY] = XDisplay(display_).PointerIn(window_);
    ADD_FAILURE() << Format(
        "The pointer did not reach {:.0f}, {:.0f}: the client has it at {:.0f}, {:.0f}, the "
        "display at {}, {} from the top",
        pixel.x, pixel.y, seen.x, seen.y, atX, atY);
}

void DesktopVisitor::Click(Vector2 pixel) {
    MovePointer(pixel);
    pace_.Pass(0.05s);  // The target under the pointer is found in a physics step.
    PressButton();
}

void DesktopVisitor::PressButton() {
    Xdotool({"mousedown", "1"});
    // Frames between down and up let the client see the button held, rather than both changes at
    // once.
    pace_.Frame(2);
    Xdotool({"mouseup", "1"});
    pace_.Frame(2);
}

void DesktopVisitor::DragSideways(float pixels) {
    const Vector2 middle = size_ / 2;
    MovePointer(middle);
    Xdotool({"mousedown", "3"});
    pace_.Frame(2);
    constexpr int steps = 5;
    for (int step = 0; step < steps; ++step) {
        // Each step is cut to a whole number: 60 pixels make five steps of 12, 58 make five of 11,
        // and fewer than 5 move nothing. The "--" keeps a negative number from being read as an
        // option.
        Xdotool({"mousemove_relative", "--", std::to_string(int(pixels / steps)), "0"});
        pace_.Frame(2);
    }
    Xdotool({"mouseup", "3"});
    // Face reads the camera's yaw right after this, so the turn gets time to play out.
    pace_.Pass(0.3s);
}

void DesktopVisitor::Type(const std::string& text) {
    Xdotool({"type", "--delay", "30", text});
    pace_.Frame(2);
}

void DesktopVisitor::PressKey(const std::string& key) {
    Xdotool({"keydown", key});
    pace_.Frame(2);
    Xdotool({"keyup", key});
    pace_.Frame(2);
}

void DesktopVisitor::ClickOn(std::string_view label) {
    const std::optional<Vector2> pixel = FindOnScreen(*this, label);
    ASSERT_TRUE(pixel) << "Nothing called '" << label << "' can be clicked. The screen shows:\n"
                       << VisibleText();
    Click(*pixel);
}

// Gives the pixel only when the place is in front of the camera and in the middle of the window:
// at 1280 by 720, x between 102.4 and 1177.6 and y between 129.6 and 590.4. The depth test is
// needed because a point behind the camera can also project to a pixel inside those limits.
std::optional<Vector2> DesktopVisitor::OnScreen(Vector3 place) {
    const Camera* camera = Do(Camera::Main);
    if (!camera) return {};
    const Vector3 seen = Do([&] { return camera->WorldToScreen(place); });
    const Vector2 pixel{seen.x, seen.y};
    // Clear of the heads-up display at the edges.
    const bool inside = pixel.x > size_.x * 0.08F && pixel.x < size_.x * 0.92F && pixel.y > size_.y * 0.18F &&
                        pixel.y < size_.y * 0.82F;
    if (seen.z <= 0.5F || !inside) return {};
    return pixel;
}

float DesktopVisitor::CameraYaw() {
    return YawOf(Do([] { return Camera::Main()->object().Forward(); }));
}

// Turns by trial: each drag is sized by turnPerPixel_, then measured to correct it. Say that holds
// 0.2 and the error is 50 degrees: the drag is 250 pixels. If the camera turns only 40, the rate
// becomes 0.16 and the remaining 10 degrees take 62.5 pixels. After five turns it returns even if
// the place is still off.
void DesktopVisitor::Face(Vector3 place, float within) {
    for (int turn = 0; turn < 5; ++turn) {
        const float before = CameraYaw();
        const float error = DeltaAngle(before, YawOf(place - Position()));
        if (std::abs(error) < within) return;
        const float pixels = std::clamp(error / turnPerPixel_, -400.0F, 400.0F);
        DragSideways(pixels);
        // The first turns tell how far and which way the camera really turns.
        const float turned = DeltaAngle(before, CameraYaw());
        // Small drags and turns give too rough a rate to learn from. The lower limit on `turned`
        // also keeps turnPerPixel_ from becoming zero, by which the next turn would divide.
        if (std::abs(pixels) >= 20 && std::abs(turned) >= 2) turnPerPixel_ = turned / pixels;
    }
}

void DesktopVisitor::ClickAt(Vector3 place) {
    // The view is turned only if it must be, since a drag moves everything else on the screen too.
    if (!OnScreen(place)) Face(place);
    const std::optional<Vector2> pixel = OnScreen(place);
    if (!pixel) {
        const Vector3 seen = Do([&] { return Camera::Main()->WorldToScreen(place); });
        return Click({seen.x, seen.y});  // What a person would try at the edge of the view.
    }
    // The avatar's own head or hat may hide what lies there; a little higher, lower or to a side it may not.
    const float step = size_.y * 0.04F;
    // The place itself comes first, then its surroundings; at a height of 720 a step is 28.8
    // pixels.
    for (const Vector2 offset : {Vector2{}, Vector2{0, step}, Vector2{0, -step}, Vector2{step, 0},
                                 Vector2{-step, 0}, Vector2{0, 2 * step}, Vector2{0, -2 * step}}) {
        MovePointer(*pixel + offset);
        if (IsPointerOn(place)) return Click(*pixel + offset);
    }
    // Nothing usable was found near the place, so the place itself is clicked all the same.
    Click(*pixel);
}

// Samples the path at steps of one unit, starting afresh at each corner. Corners at 0, 2.5 and 4
// on a line give 0, 1, 2, 2.5, 3.5 and 4. It stops at 25 points, in which case the last corner is
// left out; without a path the result is empty.
std::vector<Vector3> DesktopVisitor::Way(Vector3 place) {
    const Peer::Scope scope(*this);
    const std::vector<Vector3> corners = Service<Navigation>().FindPath(Position(), place).corners;
    std::vector<Vector3> points;
    float along = 0;
    for (std::size_t i = 1; i < corners.size() && along < 25; ++i) {
        const float length = Distance(corners[i - 1], corners[i]);
        for (float step = 0; step < length && along < 25; step += 1, along += 1)
            points.push_back(Lerp(corners[i - 1], corners[i], step / length));
    }
    if (!corners.empty() && along < 25) points.push_back(corners.back());
    return points;
}

// Gives the pixels of the path that can be clicked, the farthest along it first, so that a caller
// who takes the first gets the longest walk.
std::vector<Vector2> DesktopVisitor::Waypoints(Vector3 place) {
    const Peer::Scope scope(*this);
    const Vector3 from = Position();
    const std::vector<Vector3> points = Way(place);
    const Camera& camera = *Camera::Main();
    const Player& avatar = player();
    std::vector<Vector2> pixels;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        // The points only get closer to the avatar's end of the path from here, so the search
        // stops. The destination itself is exempt, or the last short step could not be clicked.
        if (Distance(*point, from) < 1.2F && Distance(*point, place) > 0.1F) break;
        const std::optional<Vector2> pixel = OnScreen(*point);
        if (!pixel) continue;
        const auto ground =
            Physics::RayCast(camera.ScreenPointToRay(*pixel), 200, avatar.groundMask, TriggerRule::Ignore);
        // A wall or another floor may lie in front of the point. The click counts only if its ray
        // meets the ground within 0.8 of it.
        if (ground && Distance(ground->point, *point) < 0.8F) pixels.push_back(*pixel);
    }
    return pixels;
}

bool DesktopVisitor::IsPointerOn(Vector3 place) {
    // Lets a physics step find the target under the pointer's new place before it is read.
    pace_.Pass(0.05s);
    return Do([&] {
        IInteractable* found = player().interactable.Get();
        if (!found || Distance(found->GetObject().Position(), place) > 1.5F) return false;
        // Climbs from the found object to the root: if the avatar is on the way, the thing is worn
        // by it or is the avatar.
        for (const SceneObject* part = &found->GetObject(); part; part = part->Parent()) {
            if (part == &player().object()) return false;  // Its own hat, or itself.
        }
        return true;
    });
}

bool DesktopVisitor::IsPointerCovered() {
    pace_.Pass(0.05s);  // The target under the pointer is found in a physics step.
    return Do([&] { return player().interactable.Get() != nullptr || Player::HitUI(); });
}

Vector3 DesktopVisitor::NextCorner(Vector3 place) {
    const Peer::Scope scope(*this);
    const Vector3 from = Position();
    for (const Vector3 corner : Service<Navigation>().FindPath(from, place).corners) {
        // Heights are ignored, and corners within 0.5 are passed over, as the path's start is
        // where the avatar already stands. Without a path the place itself is the answer.
        if (Distance(corner.WithY(0), from.WithY(0)) > 0.5F) return corner;
    }
    return place;
}

// Without a `done` the key is held for the whole limit. The result of the wait does not matter,
// since the key must be let go either way.
void DesktopVisitor::HoldKey(const std::string& key, Duration limit, const std::function<bool()>& done) {
    Xdotool({"keydown", key});
    (void)pace_.Await(done ? done : [] { return false; }, limit);
    Xdotool({"keyup", key});
    pace_.Frame(2);
}

void DesktopVisitor::SettleView() {
    const auto view = [&] {
        return Do([] {
            const SceneObject& camera = Camera::Main()->object();
            return std::pair(camera.Position(), camera.Forward());
        });
    };
    auto last = view();
    (void)pace_.Await(
        [&] {
            // The exchange stores the new view and returns the one from the check before, so two
            // successive views are compared. After 2 s the caller goes on even if the camera still
            // moves.
            const auto [position, forward] = std::exchange(last, view());
            return Distance(position, last.first) < 0.01F && Distance(forward, last.second) < 0.001F;
        },
        2s);
}

// Works in rounds, each of which looks at the path afresh from where the avatar now stands. The
// limit is real time and is checked only between rounds, so a round under way may overrun it.
// Running out of time, or a screen opening, gives false without failing the test.
bool DesktopVisitor::WalkTo(Vector3 place, Duration limit, float near) {
    const auto deadline = steady_clock::now() + limit;
    const auto arrived = [&] { return Distance(Position(), place) < near; };
    int stalls = 0;
    std::string trouble = "none";  // Told when the time is up, since the caller may try another way.
    while (!arrived()) {
        if (steady_clock::now() > deadline) {
            std::cerr << Format("No way to {} from {} in time; the last trouble: {}\n", place.ToText(),
                                Position().ToText(), trouble);
            return false;
        }
        SettleView();
        const std::vector<Vector2> waypoints = Waypoints(place);
        if (!waypoints.empty()) {
            // Something else may lie under the pointer, such as a sign or the avatar's own hat: a nearer
            // point of the way may be clear of it, or else another view.
            const auto candidates = std::span(waypoints).first(std::min<std::size_t>(waypoints.size(), 4));
            // The predicate moves the pointer as it tests, so when it succeeds the pointer already
            // rests on the chosen pixel and PressButton needs no further move.
            const auto clear = std::ranges::find_if(candidates, [&](Vector2 pixel) {
                MovePointer(pixel);
                return !IsPointerCovered();
            });
            if (clear == candidates.end()) {
                trouble = Do([&] {
                    IInteractable* found = player().interactable.Get();
                    return found ? "the pointer found " + found->GetObject().name
                                 : std::string("the pointer was over the screen's controls");
                });
                // From a turned view the next round gets other pixels for the same path.
                DragSideways(60);
                continue;
            }
            // At once, before the moving view brings something else under the pointer.
            PressButton();
            if (Do([&] { return player().interactable.Get() != nullptr; })) {
                // It did all the same, and the avatar sets off to use it: a step by hand gives that up.
                trouble = "a press found " + Do([&] { return player().interactable->GetObject().name; });
                HoldKey("s", 0.2s);
                continue;
            }
            // Read after the press, this is where the click has really sent the avatar, which may
            // differ from the waypoint.
            const Vector3 target = Do([&] { return player().pathFollower->Destination(); });
            pace_.Pass(0.3s);
            if (Do(UIManager::openUI)) {
                std::cerr << "A click on the way to " << place.ToText() << " opened a screen:\n"
                          << VisibleText();
                return false;
            }
            // A pending path counts as still going, or the wait would end before the route is
            // worked out. The wait also ends within 1.2 of the target, so the next round can click
            // on without a halt.
            const auto stopped = [&] {
                return Do([&] {
                    return !player().pathFollower->HasPath() && !player().pathFollower->IsPathPending();
                });
            };
            (void)pace_.Await([&] { return arrived() || Distance(Position(), target) < 1.2F || stopped(); },
                              12s);
            continue;
        }
        // None of the way is in view, as at a door or a corner: look along it, which may show more of it, or
        // else walk by keys to its next corner. Whatever stopped the last steps is backed away from first.
        const Vector3 next = NextCorner(place);
        Face(next, 3);
        // The turn alone may have brought a point into view, and a click is then tried before any
        // keys.
        if (!Waypoints(place).empty()) continue;
        if (stalls > 0) HoldKey("s", 0.4s);
        const Vector3 start = Position();
        HoldKey("w", 1.5s, [&] { return Distance(Position().WithY(0), next.WithY(0)) < 0.3F || arrived(); });
        // Less than 0.3 of movement counts as a stall, and any headway resets the count.
        stalls = Distance(Position(), start) < 0.3F ? stalls + 1 : 0;
        if (stalls > 0) trouble = "steps by keys made no headway at " + Position().ToText();
    }
    return true;
}

void DesktopVisitor::Quit() {
    XDisplay(display_).AskToClose(window_);
    // The wait is an expectation, not an assertion, so Crash is called even when the client has
    // not finished in time.
    EXPECT_TRUE(pace_.Await([this] { return Do(Application::HasFinished); }, 30s));
    Crash();
}

void DesktopVisitor::Shot(const std::string& name) {
    const char* folder = std::getenv("QUARRYSTONE_SHOTS");
    if (!folder) return;
    // The picture comes from the display and not from the renderer, so the window needs frames to
    // show the latest state.
    pace_.Frame(2);
    const Bitmap picture = XDisplay(display_).Picture(window_);
    WriteFile(std::filesystem::path(folder) / (name + ".png"), picture.EncodePng());
}

}  // namespace qs
