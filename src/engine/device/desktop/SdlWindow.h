/*
 * Declares the window that owns SDL's video, the GL context, the cursor and the input translator.
 * It presents itself as a Window to the game, as a GlSurface to the renderer and as a System,
 * whose PollDevices and Present are private here and so are reached through that base.
 */
#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/device/Window.h"
#include "engine/device/desktop/OpenWindow.h"
#include "engine/render/desktop/GlRenderer.h"

// Declared by hand so that code including this header does not take in SDL.h.
struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace qs {

class SdlInput;

/// The desktop's window, with its GL context.
class SdlWindow final : public Window, public GlSurface, public System {
public:
    explicit SdlWindow(WindowKind kind);
    ~SdlWindow() override;

    Vector2 Size() const override { return size_; }
    void Resize(Vector2 size, bool fullScreen) override;
    bool IsFullScreen() const override { return fullScreen_; }
    std::vector<Vector2> Resolutions() const override;
    void SetCursor(const TexturePtr& picture, Vector2 hotSpot) override;
    void SetCursorVisible(bool visible) override;
    void SetCursorLocked(bool locked) override;
    void KeepAwake() override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    void MakeCurrent() override;
    void* DriverFunction(const char* name) override;
    bool IsOffscreen() const override { return offscreen_; }

private:
    /// Keeps SDL's video running for as long as any window lives.
    struct Video {
        explicit Video(WindowKind kind);
        ~Video();
    };

    // The deleter is a plain function pointer, so it has to be named whenever one of these is
    // built, even an empty one.
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void PollDevices() override;
    void Present() override;
    void Handle(const SDL_Event& event);
    void ReadSize();

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window, and video stops after both.
    Video video_;
    Owned<SDL_Window> window_;
    Owned<void> context_;
    Owned<SDL_Cursor> cursor_;
    std::unique_ptr<SdlInput> input_;
    Vector2 size_;
    bool fullScreen_ = false;
    bool offscreen_ = false;
};

}  // namespace qs
