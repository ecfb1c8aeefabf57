#pragma once

#include <deque>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiInput.h"

namespace qs {

/// The frontmost UI object that catches the pointer at that pixel, as of the last frame; or null.
SceneObject* UiAt(Vector2 pixel);

/// Whether a text field has the keyboard.
bool IsTypingInUi();

/// Lays out the canvases that are on show, draws them when the peer has fonts, and hands them their input.
class UiSystem final : public System {
public:
    /// A rectangle on show.
    struct Shown {
        Ref<RectTransform> rect;
        Affine2 toCanvas;
        Vector2 size;
        std::optional<Rect> clip;
        float alpha = 1;
        int order = 0;
        bool takesPointer = true;
    };

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// Lays the screen out anew; back to front.
    const std::vector<Shown>& ArrangeScreen();

    /// The same for the world canvases that are near enough to be seen.
    std::vector<Shown> ArrangeWorld();

    SceneObject* ObjectAt(Vector2 pixel);
    UiInput& input() { return input_; }

private:
    void DispatchInput() override { input_.Dispatch(); }
    void Layout() override;

    static bool IsHidden(const RectTransform& rect);
    static bool IsNear(const Canvas& canvas);
    static void ArrangeRoot(Canvas& canvas, std::vector<Shown>& shown);
    static void Collect(RectTransform& rect, Shown state, std::vector<Shown>& shown);
    static SceneObject* Hit(const std::vector<Shown>& shown, Vector2 point);
    static void Advance(const std::vector<Shown>& shown);
    static void Paint(const std::vector<Shown>& shown, DrawList& list, GlyphAtlas& atlas, bool inWorld);
    void DrawWorld(FlatLayers& layers);

    std::vector<Canvas*> canvases_;  ///< The enabled ones.
    std::vector<Shown> screen_;
    UiInput input_;
    GlyphAtlas screenAtlas_{false};
    GlyphAtlas worldAtlas_{true};
    DrawList screenList_;
    std::deque<DrawList> worldLists_;
};

}  // namespace qs
