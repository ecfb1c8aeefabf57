#include "campus/Hud.h"

#include "foundation/ui/UICanvasScalerOrientation.h"
#include "foundation/ui/UIMainCanvas.h"

namespace qs {

void BuildHud() {
    const auto hud = Ui::Screen(CreateObject("HUD"));
    hud.Ensure<CanvasScaler>();
    hud.Add<UICanvasScalerOrientation>().instance = true;
    hud.Add<UIMainCanvas>().canvasGroup = hud.Group();
}

UiOf<Canvas> HudLayer(std::string name) {
    return Ui(UIMainCanvas::Instance()->object()).Layer(std::move(name));
}

UiOf<Canvas> ScreenLayer(std::string name, int sortOrder) {
    return Ui::Screen(CreateObject(std::move(name)), sortOrder);
}

}  // namespace qs
