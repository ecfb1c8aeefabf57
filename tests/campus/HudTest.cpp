#include "campus/GroundPlan.h"
#include "campus/Hud.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "npc/quest_ui/UIQuestActiveHint.h"
#include "player/avatar/Player.h"
#include "player/camera/FreeLookCamera.h"
#include "screens/leaderboards/UILeaderboardFactions.h"
#include "support/TestPeer.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"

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

/// Where that item of a world canvas lies on the screen, in pixels; nothing when any of it is behind the
/// lens.
std::optional<Rect> OnScreen(const UiSystem::Shown& item) {
    const Matrix4 toWorld = item.rect->object().FindInParents<Canvas>()->ToWorld();
    const Rect box = item.toCanvas.Around({{}, item.size});
    std::optional<Rect> seen;
    for (const Vector2 corner :
         {box.min, box.max, Vector2{box.min.x, box.max.y}, Vector2{box.max.x, box.min.y}}) {
        const Vector3 pixel = Camera::Main()->WorldToScreen(toWorld.TransformPoint({corner.x, corner.y, 0}));
        if (pixel.z <= 0) return {};
        const Vector2 point{pixel.x, pixel.y};
        seen = seen ? Including(*seen, point) : Rect{point, point};
    }
    return seen;
}

/// The texts of the faculty race that lie within a metre and a bit of its top, the title and the first row,
/// and what of the display covers each that is on the screen.
std::string CoveredBoardText() {
    std::vector<std::pair<std::string, Rect>> texts;
    for (const auto& item : Service<UiSystem>().ArrangeWorld()) {
        const auto* text = item.rect->object().Find<Text>();
        SceneObject* board = item.rect->object().Parent();
        while (board && board->name != "Face") board = board->Parent();
        if (!text || text->ShownText().empty() || !board || !board->FindInParents<UILeaderboardFactions>())
            continue;
        // In the face's own units, a centimetre each.
        const Rect face = RectTransform::Of(*board).ScreenRect();
        const Rect box = item.toCanvas.Around({{}, item.size});
        if (face.max.y - box.max.y > 110) continue;
        const auto seen = OnScreen(item);
        if (seen && HasArea(Intersection(*seen, {{}, Screen::Size()})))
            texts.emplace_back(text->ShownText(), *seen);
    }
    std::string covered;
    for (const auto& item : Service<UiSystem>().ArrangeScreen()) {
        const bool display = item.order >= theme::hudOrder && item.order < theme::screenOrder;
        // The menu's button is a control, and stays where a thumb looks for it.
        if (!display || item.alpha < 0.1F ||
            item.rect->object().FindInParents<Canvas>()->object().name == "Menu Button")
            continue;
        // What a clip cuts off is not drawn.
        const Rect whole = item.toCanvas.Around({{}, item.size});
        const Rect box = item.clip ? Intersection(whole, *item.clip) : whole;
        for (const auto& [name, seen] : texts) {
            if (HasArea(Intersection(box, seen)))
                covered +=
                    " \"" + name + "\" by " + item.rect->object().FindInParents<Canvas>()->object().name;
        }
    }
    return covered;
}

// Beside the hall's podium, facing the boards or a little to either side, the faculty race in front may run
// off the screen's side; the quest hint, the whereabouts and the players' pill give way to what of it they
// would cover, in both shapes. Its neighbours at the edges of the view are not being read.
TEST(HudOverlaps, TheFacultyRaceBesideThePodiumIsReadClearOfTheDisplay) {
    for (const bool phone : {true, false}) {
        OpenDay day;
        auto& ann =
            day.Join("Ann", phone ? VisitOptions{.settings = {{"platform", "android"}}, .screen = {540, 960}}
                                  : VisitOptions{.screen = {960, 540}});
        day.Pass(1s);
        ASSERT_GT(ann.The<UIQuestActiveHint>().canvasGroup->alpha, 0.9F) << "no hint to give way";
        for (const Vector3 place : {Vector3{23.5F, 0, 48.5F}, Vector3{28.5F, 0, 48.5F}, Vector3{26, 0, 47},
                                    Vector3{24, 0, 50.5F}, Vector3{28, 0, 50.5F}}) {
            for (const float yaw : {-20.0F, 0.0F, 20.0F}) {
                ann.Do([&] { ann.player().object().SetRotation(Quaternion::Yaw(yaw)); });
                ann.Teleport(place);
                ann.The<FreeLookCamera>().TurnTo(yaw);
                day.Pass(1.5s);
                EXPECT_EQ(ann.Do(CoveredBoardText), "")
                    << place.ToText() << " facing " << yaw << (phone ? " on a phone" : "");
            }
        }
    }
}

}  // namespace
}  // namespace qs
