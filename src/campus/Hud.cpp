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

/// A world board that visitors walk up to and read.
class ReadingBoard final : public EnabledList<ReadingBoard> {
public:
    /// Where it lies on the screen while it is read: near enough, seen from the front, and straight ahead,
    /// which leaves out its neighbours at the edges of the view.
    std::optional<Rect> WhileRead() const {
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
        const float middle = Screen::Size().x / 2;
        if (seen->min.x > middle || seen->max.x < middle) return {};
        return seen;
    }
};

class GivesWay final : public Component {
public:
    Ref<RectTransform> part;  ///< None: the whole layer, which gives way only to the panel.
    bool toBoards = false;
    Ref<Canvas> panel;

private:
    /// A lecturer's, or a visitor's.
    static bool UnderABubble(Rect mine) {
        if (UIChatMessage::IsAnyShownOver(mine)) return true;
        NoticeManager* notices = NoticeManager::Instance();
        if (!notices) return false;
        return std::ranges::any_of(notices->chatMessageSpawnParent->Children(), [&](SceneObject* child) {
            return child->IsActive() && child->Find<UINotice>() &&
                   HasArea(Intersection(RectTransform::Of(*child).ScreenRect(), mine));
        });
    }

    static bool UnderABoard(Rect mine) {
        return std::ranges::any_of(ReadingBoard::AllEnabled(), [&](const ReadingBoard* board) {
            const std::optional<Rect> seen = board->WhileRead();
            return seen && HasArea(Intersection(*seen, mine));
        });
    }

    /// Over the part, or anywhere for the whole layer.
    bool UnderThePanel(std::optional<Rect> mine) const {
        if (!panel || !panel->IsEnabled() || !panel->object().IsActiveInHierarchy()) return false;
        return !mine || HasArea(Intersection(RectTransform::Of(panel->object()).ScreenRect(), *mine));
    }

    void OnLateFrame() override {
        if (!part) return object().Get<Canvas>().SetEnabled(!UnderThePanel({}));
        const Rect mine = part->ScreenRect();
        const bool covered = UnderABubble(mine) || (toBoards && UnderABoard(mine)) || UnderThePanel(mine);
        object().Get<Canvas>().SetEnabled(!covered);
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

void GiveWayToBubbles(UiOf<Canvas> layer, Ui part) { layer.Ensure<GivesWay>().part = part.rect(); }

void GiveWayToBoards(UiOf<Canvas> layer, Ui part) {
    auto& way = layer.Ensure<GivesWay>();
    way.part = part.rect();
    way.toBoards = true;
}

void GiveWayToPanel(UiOf<Canvas> layer, const Ref<Canvas>& panel) { layer.Ensure<GivesWay>().panel = panel; }

void MarkAsBoard(Ui face) { face.Ensure<ReadingBoard>(); }

UiOf<Canvas> ScreenLayer(std::string name, int sortOrder) {
    return Ui::Screen(CreateObject(std::move(name)), sortOrder);
}

}  // namespace qs
