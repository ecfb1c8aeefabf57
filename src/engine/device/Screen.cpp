#include "engine/device/Screen.h"

namespace qs::Screen {
namespace {

class NoWindow : public Window {
public:
    Vector2 Size() const override { return size_; }
    void Resize(Vector2 size, bool fullScreen) override {
        size_ = size;
        fullScreen_ = fullScreen;
    }
    bool IsFullScreen() const override { return fullScreen_; }
    std::vector<Vector2> Resolutions() const override { return {size_}; }
    void SetCursor(const TexturePtr&, Vector2) override {}
    void SetCursorVisible(bool) override {}
    void SetCursorLocked(bool) override {}
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }

private:
    Vector2 size_{1280, 720};
    bool fullScreen_ = false;
    std::string clipboard_;
};

PeerLocal<TexturePtr> cursor;
PeerLocal<bool> cursorHidden;

Window& CurrentWindow() {
    Window* window = Device<Window>();
    return window ? *window : Service<NoWindow>();
}

}  // namespace

Vector2 Size() { return CurrentWindow().Size(); }
void Resize(Vector2 size, bool fullScreen) { CurrentWindow().Resize(size, fullScreen); }
bool IsFullScreen() { return CurrentWindow().IsFullScreen(); }
std::vector<Vector2> Resolutions() { return CurrentWindow().Resolutions(); }

ScreenOrientation Orientation() {
    return Size().y > Size().x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void SetCursor(const TexturePtr& picture, Vector2 hotSpot) {
    if (std::exchange(cursor.Get(), picture) != picture) CurrentWindow().SetCursor(picture, hotSpot);
}

void SetCursorVisible(bool visible) {
    cursorHidden = !visible;
    CurrentWindow().SetCursorVisible(visible);
}

bool IsCursorVisible() { return !cursorHidden; }
void SetCursorLocked(bool locked) { CurrentWindow().SetCursorLocked(locked); }
void KeepAwake() { CurrentWindow().KeepAwake(); }
std::string Clipboard() { return CurrentWindow().Clipboard(); }
void SetClipboard(const std::string& text) { CurrentWindow().SetClipboard(text); }

}  // namespace qs::Screen
