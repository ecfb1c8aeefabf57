#include "campus/Hud.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/ui/UICanvasScalerOrientation.h"
#include "foundation/ui/UIMainCanvas.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/dialogue/UINotice.h"

namespace qs {
namespace {

class GivesWayToBubbles final : public Component {
public:
    Ref<RectTransform> part;

private:
    void OnLateFrame() override {
        const Rect mine = part->ScreenRect();
        bool covered = false;
        if (NoticeManager* notices = NoticeManager::Instance()) {
            for (SceneObject* child : notices->chatMessageSpawnParent->Children()) {
                covered = covered || (child->IsActive() && child->Find<UINotice>() &&
                                      HasArea(Intersection(RectTransform::Of(*child).ScreenRect(), mine)));
            }
        }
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

void GiveWayToBubbles(UiOf<Canvas> layer, Ui part) { layer.Add<GivesWayToBubbles>().part = part.rect(); }

UiOf<Canvas> ScreenLayer(std::string name, int sortOrder) {
    return Ui::Screen(CreateObject(std::move(name)), sortOrder);
}

}  // namespace qs
