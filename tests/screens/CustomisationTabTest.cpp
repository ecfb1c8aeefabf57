/*
 * Drives the customisation tab of one visitor through clicks and direct writes to its controls,
 * then compares the visitor's profile with what it was before. The tab has a landscape and a
 * portrait set of controls, and each test types through one of them. The first test runs cancel,
 * refused name and accepted name in that order on the same tab, so each stage starts from what the
 * last one left.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "player/avatar/Player.h"
#include "screens/customisation/UICustomisationTab.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"

namespace qs {
namespace {

using testing::HasSubstr;

const VisitOptions withTab{.settings = {{"client.customisation_tab", "true"}}};

TEST(CustomisationTab, ChangesNothingUntilAGoodNameIsConfirmed) {
    OpenDay day;
    auto& ann = day.Join("Ann", withTab);
    auto& tab = ann.The<UICustomisationTab>();
    const std::string before = ann.Profile().GetWardrobeLoadoutHash();
    // Run twice, because Cancel has to throw the first round away before the second is confirmed.
    const auto edit = [&] {
        for (const char* button : {"Journal", "Skin 3", "Next Hat", "Faculty 2"}) ann.ClickOn(button);
        ann.Do([&] { tab.landscape.bodyTypeSkinnySlider->SetValue(0.42F); });
    };
    edit();
    EXPECT_EQ(LayoutFaults(ann), "");
    // The value went in through the landscape slider, so its portrait twin must follow.
    EXPECT_FLOAT_EQ(tab.portrait.bodyTypeSkinnySlider->Value(), 0.42F);
    ann.ClickOn("Cancel");
    EXPECT_EQ(ann.Profile().GetWardrobeLoadoutHash(), before);
    EXPECT_FALSE(ann.player().controllerDisabled);

    edit();
    ann.Do([&] { tab.landscape.nameInputField->SetValue("An"); });
    ann.ClickOn("Confirm");
    EXPECT_THAT(ann.VisibleText(), HasSubstr("at least 3 characters"));
    // A refused name keeps the tab open and the avatar held.
    EXPECT_TRUE(ann.player().controllerDisabled);

    ann.Do([&] { tab.landscape.nameInputField->SetValue("Annie"); });
    ann.ClickOn("Confirm");
    day.Pass(3s);
    const auto stored = day.StoredProfile(ann.PlayerId());
    EXPECT_EQ(stored->nickname, "Annie");
    EXPECT_EQ(stored->skinColourIndex, 3);
    EXPECT_EQ(stored->hatPrefabIndex, 1);
    EXPECT_EQ(stored->faction, Faction::visualCommunication);
    // The profile keeps the slider's value times 100: 0.42 becomes 42.
    EXPECT_FLOAT_EQ(stored->bodyShapeSlim, 42);
}

TEST(CustomisationTab, RandomisingKeepsTheNameAndAbuseIsMasked) {
    OpenDay day;
    VisitOptions upright = withTab;
    upright.screen = {720, 1280};
    auto& ann = day.Join("Ann", upright);
    auto& tab = ann.The<UICustomisationTab>();
    const std::string before = ann.Profile().GetWardrobeLoadoutHash();
    ann.ClickOn("Journal");
    EXPECT_EQ(LayoutFaults(ann), "");
    // Typed before Randomise, so the masked name below also proves that randomising left the field
    // alone.
    ann.Do([&] { tab.portrait.nameInputField->SetValue("bullshit"); });
    ann.ClickOn("Randomise");
    ann.ClickOn("Confirm");
    day.Pass(1s);
    EXPECT_EQ(ann.Profile().nickname, "#@*%!");
    EXPECT_NE(ann.Profile().GetWardrobeLoadoutHash(), before);
}

}  // namespace
}  // namespace qs
