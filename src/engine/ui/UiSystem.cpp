/*
 * Turns the objects under each canvas into a flat list of rectangles, back to front, which then
 * serves for animating, painting and finding what lies under the pointer. Collect walks down from
 * a root canvas and hands each child its place, opacity, clip and order. Layout does this for the
 * screen, then for the world canvases, and leaves the draw lists in FlatLayers. The screen's list
 * stays in screen_ for ObjectAt, which arranges world canvases anew.
 */
#include "engine/ui/UiSystem.h"

#include <set>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace qs {
namespace {

constexpr float inertAlpha = 0.45F;
constexpr float shadowReach = 24;

/// Keeps the order of the hierarchy among equals.
void SortByOrder(std::vector<UiSystem::Shown>& shown) {
    if (std::ranges::is_sorted(shown, {}, &UiSystem::Shown::order)) return;
    std::set<int> orders;
    for (const UiSystem::Shown& item : shown) orders.insert(item.order);
    std::vector<UiSystem::Shown> sorted;
    sorted.reserve(shown.size());
    // Each pass takes one order, lowest first, and copies its items as they stand: orders 0, 5, 0
    // become 0, 0, 5, with the first 0 still ahead of the second.
    for (const int order : orders) {
        std::ranges::copy_if(shown, std::back_inserter(sorted),
                             [&](const auto& item) { return item.order == order; });
    }
    shown = std::move(sorted);
}

}  // namespace

SceneObject* UiAt(Vector2 pixel) { return Service<UiSystem>().ObjectAt(pixel); }

bool IsTypingInUi() { return Service<UiSystem>().input().Focus() != nullptr; }

// What is hidden is left out with everything below it, since Collect never enters it: it is
// neither drawn nor hit.
bool UiSystem::IsHidden(const RectTransform& rect) {
    if (rect.IsSwitchedOff()) return true;
    const CanvasGroup* group = rect.parts().group;
    return group && group->IsEnabled() && group->alpha <= 0;
}

bool UiSystem::IsNear(const Canvas& canvas) {
    const Camera* camera = Camera::Main();
    // Without a main camera every canvas counts as near.
    return !camera ||
           Distance(camera->object().Position(), canvas.object().Position()) <= canvas.viewDistance;
}

void UiSystem::ArrangeRoot(Canvas& canvas, std::vector<Shown>& shown) {
    RectTransform& rect = RectTransform::Of(canvas.object());
    if (IsHidden(rect)) return;
    if (canvas.inWorld) rect.FitToContent({});
    Collect(rect, {.toCanvas = rect.ToCanvas(), .size = rect.Size()}, shown);
}

// Takes the state by value, so what a rectangle changes reaches its descendants but not its
// siblings. A parent is added before its children, which puts them in front of it.
void UiSystem::Collect(RectTransform& rect, Shown state, std::vector<Shown>& shown) {
    const RectTransform::Parts& parts = rect.parts();
    if (parts.canvas && parts.canvas->sortOrder) state.order = *parts.canvas->sortOrder;
    if (parts.group && parts.group->IsEnabled()) {
        state.alpha *= Clamp01(parts.group->alpha);
        state.takesPointer &= parts.group->blocksPointer;
    }
    if (parts.widget && !parts.widget->interactable && parts.widget->dimsWhenInert) state.alpha *= inertAlpha;

    rect.ArrangeChildren(state.size);
    // Added before the clip is narrowed, so a clipping rectangle cuts off its children but not its
    // own elements.
    if (!parts.elements.empty()) shown.emplace_back(state).rect = rect;
    if (rect.clipsChildren) {
        const Rect own = state.toCanvas.Around({{}, state.size});
        state.clip = state.clip ? Intersection(*state.clip, own) : own;
    }

    for (const SceneObject* object : rect.object().Children()) {
        auto* child = object->Find<RectTransform>();
        if (!child || IsHidden(*child)) continue;
        const RectTransform::Parts& childParts = child->parts();
        // A world canvas inside another one is arranged as a root of its own, by the loops over
        // canvases_.
        if (childParts.canvas && childParts.canvas->inWorld) continue;

        const Rect frame = child->FrameIn(state.size);
        Shown inner = state;
        inner.size = frame.Size();
        inner.toCanvas =
            state.toCanvas * child->ToParent(frame, childParts.widget ? childParts.widget->PressScale() : 1);
        // A rectangle scaled to nothing has no inverse, which Hit needs to bring the pointer into
        // it.
        if (inner.toCanvas.Determinant() != 0) Collect(*child, inner, shown);
    }
}

const std::vector<UiSystem::Shown>& UiSystem::ArrangeScreen() {
    RectTransform::ForgetMeasurements();
    screen_.clear();
    for (Canvas* canvas : canvases_) {
        if (!canvas->inWorld && canvas->IsRoot()) ArrangeRoot(*canvas, screen_);
    }
    SortByOrder(screen_);
    return screen_;
}

std::vector<UiSystem::Shown> UiSystem::ArrangeWorld() {
    RectTransform::ForgetMeasurements();
    std::vector<Shown> shown;
    for (Canvas* canvas : canvases_) {
        if (canvas->inWorld && IsNear(*canvas)) ArrangeRoot(*canvas, shown);
    }
    return shown;
}

SceneObject* UiSystem::Hit(const std::vector<Shown>& shown, Vector2 point) {
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        if (!item->takesPointer || (item->clip && !item->clip->Contains(point))) continue;
        if (!Rect{{}, item->size}.Contains(item->toCanvas.Unapply(point))) continue;
        // screen_ is kept between arrangements, so its objects may have gone or been switched off
        // since.
        if (!item->rect || !item->rect->object().IsActiveInHierarchy()) continue;
        for (const UiElement* element : item->rect->parts().elements) {
            if (element->IsEnabled() && element->CatchesPointer()) return &item->rect->object();
        }
    }
    return nullptr;
}

SceneObject* UiSystem::ObjectAt(Vector2 pixel) {
    if (SceneObject* hit = Hit(screen_, pixel)) return hit;

    SceneObject* nearest = nullptr;
    float nearestDistance = infinity;
    for (Canvas* canvas : canvases_) {
        if (!canvas->inWorld || !canvas->clickable || !IsNear(*canvas)) continue;
        const std::optional<Vector2> point = canvas->FromScreen(pixel);
        if (!point) continue;
        const float distance = Distance(Camera::Main()->object().Position(), canvas->object().Position());
        if (distance >= nearestDistance) continue;
        std::vector<Shown> shown;
        ArrangeRoot(*canvas, shown);
        // Only a hit makes a canvas the nearest, so a close one with nothing at that point lets a
        // farther one be found.
        if (SceneObject* hit = Hit(shown, *point)) {
            nearest = hit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void UiSystem::Advance(const std::vector<Shown>& shown) {
    const float seconds = Time::UnscaledDelta();
    for (const Shown& item : shown) {
        for (UiElement* element : item.rect->parts().elements) {
            if (element->IsEnabled()) element->Advance(seconds);
        }
    }
}

void UiSystem::Paint(const std::vector<Shown>& shown, DrawList& list, GlyphAtlas& atlas, bool inWorld) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    UiPainter painter(list, atlas, inWorld);
    for (const Shown& item : shown) {
        for (UiElement* element : item.rect->parts().elements) {
            if (!element->IsEnabled()) continue;
            painter.Begin(item.toCanvas, item.alpha, item.clip);
            // Tests the rectangle grown on each side, 100 by 40 to 148 by 88, so that a shadow
            // still shows when its element is just out of view.
            if (painter.Shows(Insets(-shadowReach).Inside({{}, item.size})))
                element->Draw(painter, item.size);
        }
    }
}

void UiSystem::DrawWorld(FlatLayers& layers) {
    std::vector<Shown> shown;
    for (Canvas* canvas : canvases_) {
        if (!canvas->inWorld || !IsNear(*canvas)) continue;
        shown.clear();
        ArrangeRoot(*canvas, shown);
        Advance(shown);
        // The count of layers so far is the index of the next free list, so a canvas that paints
        // nothing leaves its list to the next one. The layers point into worldLists_; a deque
        // keeps those pointers valid when it grows at the end.
        if (worldLists_.size() == layers.world.size()) worldLists_.emplace_back();
        DrawList& list = worldLists_[layers.world.size()];
        Paint(shown, list, worldAtlas_, true);
        if (list.indices.empty()) continue;

        Rect bounds{list.vertices[0].position, list.vertices[0].position};
        for (const DrawList::Vertex& vertex : list.vertices) bounds = Including(bounds, vertex.position);
        layers.world.push_back({&list, canvas->ToWorld(), bounds, canvas->object().Layer()});
    }
}

void UiSystem::Layout() {
    // Comes before the check for fonts, so that a peer without them still has screen_ for finding
    // objects.
    Advance(ArrangeScreen());
    if (!Device<Fonts>()) return;

    FlatLayers& layers = Service<FlatLayers>();
    layers.screen.clear();
    // Must be empty before DrawWorld, which picks its lists by the size of this one.
    layers.world.clear();
    screenAtlas_.Trim();
    worldAtlas_.Trim();
    Paint(screen_, screenList_, screenAtlas_, false);
    if (!screenList_.indices.empty()) layers.screen.push_back(&screenList_);
    DrawWorld(layers);
}

}  // namespace qs
