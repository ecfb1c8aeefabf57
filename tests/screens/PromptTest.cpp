#include "ScreenTools.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/TravelToScene.h"
#include "player/camera/Hoverable.h"
#include "screens/widgets/UIHoverText.h"
#include "screens/widgets/UITravelToScene.h"

namespace qs {
namespace {

TEST(HoverText, ShowsWhileItsTargetIsInViewAndFlipsAtTheTopEdge) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const Peer::Scope scope(ann);
    auto& target = CreateObject("Thing").Add<Hoverable>();
    target.SetDetails("A bench", "");
    target.HoverOn();

    const auto showsAt = [&](Vector3 fromCamera) {
        target.object().SetPosition(Camera::Main()->object().TransformPoint(fromCamera));
        ann.Pass(1s);
        return testing::Value(ann.VisibleText(), HasSubstr("A bench"));
    };
    EXPECT_FALSE(showsAt({0, 0, -5}));
    EXPECT_FALSE(showsAt({0, 0, 32}));
    EXPECT_TRUE(showsAt({0, 0, 31}));
    EXPECT_FALSE(UIHoverText::instance->flipped);
    EXPECT_TRUE(showsAt({0, 9 * std::tan(Radians(Camera::Main()->fieldOfView / 2)), 10}));
    EXPECT_TRUE(UIHoverText::instance->flipped);

    target.object().Destroy();
    ann.Pass(1s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("A bench")));
}

TEST(TravelPrompt, OffersTheJourneyAtItsPointAndUncoversTheScreenAfterIt) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    EXPECT_FALSE(FindOnScreen(ann, "Travel"));

    const auto& point = ann.The<TravelPromptZone>().object().Get<TravelToScene>();
    ann.Teleport(point.object().TransformPoint({0, 0, 2}));
    EXPECT_THAT(ann.VisibleText(), HasSubstr("TRAVEL TO\n" + point.connectedTravelToScene->areaName));
    Click(day, ann, {"Travel"});
    day.Pass(5s);
    EXPECT_LT(Distance(ann.Position(), point.connectedTravelToScene->landingZone->Position()), 2);
    EXPECT_FALSE(ann.The<UITravelToScene>().fadeCanvasGroup->object().IsActive());
    EXPECT_FALSE(FindOnScreen(ann, "Travel"));
    EXPECT_TRUE(IsFree(ann));
}

}  // namespace
}  // namespace qs
