#include "campus/Hud.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/ui/UICanvasScalerOrientation.h"
#include "foundation/ui/UIMainCanvas.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/dialogue/UINotice.h"
#include "screens/chat/UIChatMessage.h"

namespace qs {
namespace {

/// Metres from the camera: from anywhere in the hall, with the camera behind the avatar on a phone.
constexpr float readingDistance = 25;

/// Of the screen's area: what a board fills from about ten metres away. From beside the hall's podium, the
/// board in front fills more, even where it runs off the screen's side, as upright on a phone.
constexpr float readingShare = 0.07F;

float AreaOf(Rect rect) { return rect.Size().x * rect.Size().y; }

/// A world board that visitors walk up to and read.
class ReadingBoard final : public EnabledList<ReadingBoard> {
public:
    /// Where the one board that is being read lies on the screen: near enough and seen from the front, it is
    /// the board straight ahead, or else the one that fills most of the screen, if it fills a large part.
    /// That leaves out the neighbours at the edges of the view.
    static std::optional<Rect> BeingRead() {
        const Rect screen{{}, Screen::Size()};
        const float middle = screen.Centre().x;
        std::optional<Rect> largest;
        float largestArea = readingShare * AreaOf(screen);
        for (const ReadingBoard* board : AllEnabled()) {
            const std::optional<Rect> seen = board->Seen();
            if (!seen) continue;
            if (seen->min.x <= middle && seen->max.x >= middle) return seen;
            const Rect shown = Intersection(*seen, screen);
            if (HasArea(shown) && AreaOf(shown) >= largestArea) {
                largest = seen;
                largestArea = AreaOf(shown);
            }
        }
        return largest;
    }

private:
    /// Where it lies on the screen, while it is near enough and seen from the front.
    std::optional<Rect> Seen() const {
        const Camera* camera = Camera::Main();
        if (!camera) return {};
        const Vector3 eye = camera->object().Position();
        if (Distance(eye, object().Position()) > readingDistance) return {};
        const Matrix4 toWorld = object().Get<Canvas>().ToWorld();
        if (toWorld.Inverse().TransformPoint(eye).z >= 0) return {};
        // Of a world canvas's root, this is in the canvas's own units.
        const Rect face = RectTransform::Of(object()).ScreenRect();
        std::optional<Rect> seen;
        for (const Vector2 corner :
             {face.min, face.max, Vector2{face.min.x, face.max.y}, Vector2{face.max.x, face.min.y}}) {
            const Vector3 pixel = camera->WorldToScreen(toWorld.TransformPoint({corner.x, corner.y, 0}));
            if (pixel.z <= 0) return {};
            const Vector2 point{pixel.x, pixel.y};
            seen = seen ? Including(*seen, point) : Rect{point, point};
        }
        return seen;
    }
};

/// What one part of a layer gives way to. Without a part the whole layer gives way, to the panel only.
struct GiveWayRule {
    Ref<RectTransform> part;
    bool toBubbles = false;
    bool toBoards = false;
    PanelLookup findPanel;
    Ref<Canvas> panel;  ///< What findPanel found, kept once found.
};

class GivesWay final : public Component {
public:
    std::vector<GiveWayRule> rules;

private:
    bool heldOff = false;  ///< Whether this switched the layer off, and so may switch it back on.

    /// A lecturer's, or a visitor's.
    static bool UnderABubble(Rect mine) {
        if (UIChatMessage::IsAnyShownOver(mine)) return true;
        NoticeManager* notices = NoticeManager::Instance();
        if (!notices) return false;
        return std::ranges::any_of(notices->chatMessageSpawnParent->Children(), [&](SceneObject* child) {
            const UINotice* notice = child->IsActive() ? child->Find<UINotice>() : nullptr;
            return notice && notice->InSight() &&
                   HasArea(Intersection(RectTransform::Of(*child).ScreenRect(), mine));
        });
    }

    static bool UnderABoard(Rect mine) {
        const std::optional<Rect> seen = ReadingBoard::BeingRead();
        return seen && HasArea(Intersection(*seen, mine));
    }

    /// Over the part, or anywhere for the whole layer.
    static bool UnderThePanel(GiveWayRule& rule, std::optional<Rect> mine) {
        // The panel may belong to a layer that is built after this one.
        if (!rule.panel && rule.findPanel) rule.panel = rule.findPanel();
        const Canvas* panel = rule.panel.Get();
        if (!panel || !panel->IsEnabled() || !panel->object().IsActiveInHierarchy()) return false;
        return !mine || HasArea(Intersection(RectTransform::Of(panel->object()).ScreenRect(), *mine));
    }

    static bool Covers(GiveWayRule& rule) {
        if (!rule.part) return UnderThePanel(rule, {});
        const Rect mine = rule.part->ScreenRect();
        return (rule.toBubbles && UnderABubble(mine)) || (rule.toBoards && UnderABoard(mine)) ||
               UnderThePanel(rule, mine);
    }

    void OnLateFrame() override {
        const bool covered = std::ranges::any_of(rules, Covers);
        // Only on a change, and only back on when this switched it off: whatever else switches the layer
        // keeps its word.
        Canvas& layer = object().Get<Canvas>();
        if (covered && !heldOff && layer.IsEnabled()) {
            layer.SetEnabled(false);
            heldOff = true;
        } else if (!covered && heldOff) {
            layer.SetEnabled(true);
            heldOff = false;
        }
    }
};

}  // namespace

void BuildHud() {
    const auto hud = Ui::Screen(CreateObject("HUD"));
    hud.Ensure<CanvasScaler>();
    hud.Add<UICanvasScalerOrientation>().instance = true;
    hud.Add<UIMainCanvas>().canvasGroup = hud.Group();
}

UiOf<Canvas> HudLayer(std::string name) {
    return Ui(UIMainCanvas::Instance()->object()).Layer(std::move(name));
}

void GiveWayToBubbles(UiOf<Canvas> layer, Ui part) {
    layer.Ensure<GivesWay>().rules.push_back({.part = part.rect(), .toBubbles = true});
}

void GiveWayToBoards(UiOf<Canvas> layer, Ui part) {
    layer.Ensure<GivesWay>().rules.push_back({.part = part.rect(), .toBubbles = true, .toBoards = true});
}

void GiveWayToPanel(UiOf<Canvas> layer, PanelLookup panel, std::optional<Ui> part) {
    GiveWayRule rule{.findPanel = std::move(panel)};
    if (part) rule.part = part->rect();
    layer.Ensure<GivesWay>().rules.push_back(std::move(rule));
}

void MarkAsBoard(Ui face) { face.Ensure<ReadingBoard>(); }

UiOf<Canvas> ScreenLayer(std::string name, int sortOrder) {
    return Ui::Screen(CreateObject(std::move(name)), sortOrder);
}

}  // namespace qs
