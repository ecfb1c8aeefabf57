/*
 * Opens the desktop window with an OpenGL 3.3 core context and carries SDL's events to the rest of
 * the engine. Construction starts SDL's video, then makes the window, then the context, and throws
 * StartupError if one of these fails. From then on PollDevices drains the event queue through
 * Handle, which keeps size and focus up to date and passes other events to SdlInput, while Present
 * shows the finished picture. With the offscreen driver there is no SdlInput, so events are
 * discarded and nothing is swapped.
 */
#include "engine/device/desktop/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessorTime.h"
#include "engine/core/Settings.h"
#include "engine/device/desktop/SdlInput.h"

namespace qs {
namespace {

// Needs video to be running: before that SDL returns null for the driver's name, which a
// string_view cannot be built from.
bool UsesOffscreenDriver() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

[[noreturn]] void ThrowNoDriver() {
    throw StartupError(
        Format("No OpenGL 3.3 driver was found; install libgl1-mesa-dri or your graphics card's driver ({}).",
               SDL_GetError()));
}

}  // namespace

SdlWindow::Video::Video(WindowKind kind) {
    // Hints must be set before video starts. This one leaves SIGINT and SIGTERM with their usual
    // effect instead of turning them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also send made-up mouse events for each touch, and one finger would be
    // reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority makes this win over a driver named in the environment.
    if (kind == WindowKind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(Format("There is no display to open a window on ({}).", SDL_GetError()));

    // SDL falls back to drawing offscreen, which would leave a person waiting for a window.
    if (UsesOffscreenDriver() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so video has to be stopped by hand
        // here. A driver that was asked for, by WindowKind or by the environment, has its hint set
        // and does not come this way.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("There is no display to open a window on.");
    }
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL counts the starts of each subsystem, so other users keep theirs. SDL_WasInit(0) gives
    // the mask of all that still run, and SDL as a whole is shut down when none is left.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SdlWindow::SdlWindow(WindowKind kind)
    : video_(kind),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext),
      cursor_(nullptr, SDL_FreeCursor),
      offscreen_(UsesOffscreenDriver()) {
    const Settings& settings = Service<Settings>();
    const int width = settings.Int("window.width", 64, 8192);
    const int height = settings.Int("window.height", 64, 8192);

    // SDL reads these attributes while it creates the window and the context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_.reset(SDL_CreateWindow(std::string(Application::productName).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_) ThrowNoDriver();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) ThrowNoDriver();
    ReadSize();
    // Left null offscreen; PollDevices and SetCursorLocked test for that.
    if (!offscreen_) input_ = std::make_unique<SdlInput>();
}

// Defined here, where SdlInput is a complete type, as its unique_ptr needs for deleting it.
SdlWindow::~SdlWindow() = default;

void SdlWindow::ReadSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // At least 1 each way, so that a division by the size, as for an aspect ratio, never meets
    // zero.
    size_ = {float(std::max(width, 1)), float(std::max(height, 1))};
}

void SdlWindow::Resize(Vector2 size, bool fullScreen) {
    fullScreen_ = fullScreen;
    if (!offscreen_) SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowSize(window_.get(), int(size.x), int(size.y));
    // Read back rather than taken from the argument, because SDL may settle on another size, as it
    // does in full screen.
    ReadSize();
}

std::vector<Vector2> SdlWindow::Resolutions() const {
    // Starting with the present size keeps the list from being empty and includes a size that is
    // no display mode. If SDL cannot list the modes, its negative count skips the loop.
    std::vector<Vector2> sizes{size_};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) sizes.push_back({float(mode.w), float(mode.h)});
    }
    // Equal sizes must be neighbours for std::unique to drop them: 1920 x 1080 at 60 Hz and at 144
    // Hz are two modes but one entry.
    std::ranges::sort(sizes, {}, [](Vector2 size) { return std::pair(size.x, size.y); });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void SdlWindow::SetCursor(const TexturePtr& picture, Vector2 hotSpot) {
    Owned<SDL_Cursor> cursor(nullptr, SDL_FreeCursor);
    if (picture && !picture->IsRenderTarget()) {
        const Bitmap& bitmap = picture->Pixels();
        const int row = bitmap.width * 4;
        std::vector<std::uint8_t> topFirst;
        // The bitmap holds its bottom row first and SDL wants the top one first, so whole rows are
        // copied from the end backwards. With a width of 2 a row is 8 bytes, and of 24 bytes the
        // last 8 go first.
        for (auto end = bitmap.rgba.end(); end != bitmap.rgba.begin(); end -= row)
            topFirst.insert(topFirst.end(), end - row, end);
        // The surface borrows the memory of topFirst, which therefore has to outlive it; the
        // cursor made from it has its own copy.
        const Owned<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), bitmap.width, bitmap.height, 32, row,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        cursor.reset(SDL_CreateColorCursor(surface.get(), int(hotSpot.x), int(hotSpot.y)));
    }
    // The new cursor is set before the old one is freed, because SDL goes back to the default when
    // the cursor in use is freed. No picture, a render target or a failed creation gives the
    // default too.
    SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
    cursor_ = std::move(cursor);
}

void SdlWindow::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::SetCursorLocked(bool locked) {
    if (input_) input_->LockPointer(*window_, locked);
}

void SdlWindow::KeepAwake() { SDL_DisableScreenSaver(); }

std::string SdlWindow::Clipboard() const {
    // SDL hands over this memory, so it is freed with SDL_free once the returned string has copied
    // it.
    const Owned<void> text(SDL_GetClipboardText(), SDL_free);
    return text ? static_cast<const char*>(text.get()) : "";
}

void SdlWindow::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlWindow::MakeCurrent() {
    const ProcessorTime::InDriver inside;
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void* SdlWindow::DriverFunction(const char* name) { return SDL_GL_GetProcAddress(name); }

void SdlWindow::PollDevices() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events are taken off the queue even when nobody handles them, so that it cannot fill up.
        if (input_) Handle(event);
    }
}

void SdlWindow::Handle(const SDL_Event& event) {
    // No return here: the quit event goes on to SdlInput like other events that are not the
    // window's.
    if (event.type == SDL_QUIT) Application::RequestClose();
    if (event.type != SDL_WINDOWEVENT) return input_->Report(event, size_);

    // Focus is assumed until it is lost: without a window manager nobody ever grants it.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        default: return;
    }
}

void SdlWindow::Present() {
    if (offscreen_) return;
    // Swapping acts on the current context, and another window may have made its own current
    // since.
    MakeCurrent();
    const ProcessorTime::InDriver inside;
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace qs
