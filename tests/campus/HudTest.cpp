#include "campus/Hud.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "support/TestPeer.h"
#include "support/TestUi.h"

namespace qs {
namespace {

// A layer with two parts that each give way to a panel of another layer, which is built after it.
class GivingWay : public PeerTest {
protected:
    GivingWay() {
        GiveWayToPanel(layer, [this] { return panel; }, left);
        GiveWayToPanel(layer, [this] { return panel; }, right);
    }

    /// Shows the panel over a point of the screen, or hides it.
    void PanelAt(std::optional<Vector2> point) {
        if (!panel) {
            panel = Ui::Screen(CreateObject("Panel"), theme::screenOrder).Box(Colour::black, {40, 40});
            panel->object().Add<Canvas>();
        }
        panel->object().SetActive(point.has_value());
        if (point) RectTransform::Of(panel->object()).SetScreenPosition(*point);
        peer.Frame(2);
    }

    bool LayerShown() const { return layer->IsEnabled(); }

    static bool SizeScreen() {
        Screen::Resize({960, 540}, false);
        return true;
    }

    bool sized = SizeScreen();
    UiOf<Canvas> layer = Ui::Screen(CreateObject("HUD")).Layer("Two parts");
    Ui left = layer.Box(Colour::white, {100, 100}).Anchor(Align::TopLeft, {10, 10});
    Ui right = layer.Box(Colour::white, {100, 100}).Anchor(Align::TopRight, {10, 10});
    Ref<Canvas> panel;
};

TEST_F(GivingWay, GivesWayForEachOfItsPartsAndLeavesOthersTheirSay) {
    PanelAt(Vector2{480, 270});
    EXPECT_TRUE(LayerShown()) << "the panel covers neither part";
    PanelAt(left.rect().ScreenRect().Centre());
    EXPECT_FALSE(LayerShown()) << "over the first part";
    PanelAt(right.rect().ScreenRect().Centre());
    EXPECT_FALSE(LayerShown()) << "over the second part";
    PanelAt(std::nullopt);
    EXPECT_TRUE(LayerShown());

    // Whoever else switches the layer off keeps it off, whatever the panel does.
    layer->SetEnabled(false);
    PanelAt(right.rect().ScreenRect().Centre());
    PanelAt(std::nullopt);
    EXPECT_FALSE(LayerShown());
}

}  // namespace
}  // namespace qs
