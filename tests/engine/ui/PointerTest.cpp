/*
 * Feeds mouse and touch events to the interface and checks which widgets react. Buttons made by
 * the fixture append their label to one shared list, so a test reads from it both what was clicked
 * and in which order. Raw events are followed by a frame, in which the interface handles them.
 * Positions are pixels on the 960x540 screen, whose centre is 480, 270.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"

namespace qs {
namespace {

class UiPointer : public UiTest {
protected:
    // The label is captured by value, because the handler outlives the parameter.
    UiOf<Button> AddButton(Ui parent, const std::string& label) {
        return parent.Button(label, *this, [this, label] { clicks.push_back(label); });
    }

    // Has to be asked for again after scrolling, since the node has moved by then.
    static Vector2 CentreOf(Ui node) { return node.rect().ScreenRect().Centre(); }

    void Report(InputEvent event) {
        Service<RawInput>().Report(std::move(event));
        peer.Frame();
    }

    std::vector<std::string> clicks;
};

TEST_F(UiPointer, ReachesTheRightButtonThroughAScrollViewAndAGroupThatDoesNotBlock) {
    const auto scroll = screen.Scroll().Size(200, 100);
    std::vector<Ui> buttons;
    for (int i = 0; i < 10; ++i) buttons.push_back(AddButton(scroll, std::to_string(i)));
    const Ui veil = screen.Box(theme::scrim).Fill().PassPointer();
    peer.Frame();

    EXPECT_EQ(UiAt(CentreOf(buttons[4])), nullptr) << "it is clipped away";
    // The pointer is first brought over the view, so that the wheel turns that view. Button 4 then
    // comes into sight, and its centre is worked out anew for the click.
    Report(MouseMoved{{480, 270}});
    Report(MouseScrolled{{0, -3}});
    ClickAt(peer, CentreOf(buttons[4]));
    EXPECT_THAT(clicks, ElementsAre("4"));

    veil.Group().blocksPointer = true;
    peer.Frame();
    ClickAt(peer, CentreOf(buttons[4]));
    // Still a single entry: once its group blocks, the veil swallows the second click.
    EXPECT_THAT(clicks, ElementsAre("4"));
}

TEST_F(UiPointer, TurnsADragOnAButtonIntoScrollingThatCoasts) {
    const auto scroll = screen.Scroll().Size(200, 100);
    for (int i = 0; i < 30; ++i) AddButton(scroll, std::to_string(i));
    peer.Frame();

    // Pulling upwards moves the content up, and the position falls from 1 at the top towards 0.
    // The drag starts on a button but must not click it, and the view keeps moving after the
    // release.
    Drag(peer, {480, 255}, {480, 300});
    const float released = scroll->NormalisedPosition();
    EXPECT_LT(released, 1);
    peer.Pass(1s);
    EXPECT_LT(scroll->NormalisedPosition(), released);
    EXPECT_THAT(clicks, ElementsAre());

    // The view is 200 wide around x 480, so 578 is just inside its right edge, where the bar is.
    // The pull ends below the view, and the position stops at exactly 0.
    Drag(peer, {578, 310}, {578, 200});
    EXPECT_EQ(scroll->NormalisedPosition(), 0) << "the bar was pulled to the bottom";
}

TEST_F(UiPointer, ClicksOnlyWhatIsLiveAndInFront) {
    AddButton(screen, "Behind");
    const Ui front = Ui::Screen(CreateObject("Front"), theme::screenOrder);
    const auto button = AddButton(front, "Front");
    // Emptying the list with each call lets every expectation see its own click alone. The frame
    // in between lets the change take effect before the pointer arrives.
    const auto clickAfter = [&](auto change) {
        change();
        peer.Frame();
        ClickAt(peer, {480, 270});
        return std::exchange(clicks, {});
    };
    EXPECT_THAT(clickAfter([] {}), ElementsAre("Front"));
    // A dead button still covers what is behind it, so nothing at all is clicked. Only a group
    // that is fully transparent or switched off lets the click through to the other screen.
    EXPECT_THAT(clickAfter([&] { button->interactable = false; }), ElementsAre());
    button->interactable = true;
    EXPECT_THAT(clickAfter([&] { front.Group().interactable = false; }), ElementsAre());
    EXPECT_THAT(clickAfter([&] { front.Group().alpha = 0; }), ElementsAre("Behind"));
    // Made opaque again, so that the next click can reach the back only because the screen is off.
    front.Group().alpha = 1;
    EXPECT_THAT(clickAfter([&] { front.SwitchedOff(); }), ElementsAre("Behind"));
}

TEST_F(UiPointer, SurvivesAButtonThatDestroysItsScreen) {
    int sounds = 0;
    Widget::OnAnyClick.Join(*this, [&] { ++sounds; });
    // The screen goes down inside its own button's handler, while the click is still being dealt
    // with. The click must be counted once all the same, and the next frame must cope with the
    // missing nodes.
    screen.Button("Close", *this, [&] { screen.object().DestroyNow(); });
    ClickOn(peer, "Close");
    peer.Frame();
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(VisibleText(peer), "");
}

TEST_F(UiPointer, FollowsEachFingerAndEndsHoveringWhenAScreenHides) {
    using Phase = TouchChanged::Phase;
    const auto slider = screen.Slider(0, 100).Width(220).Anchor(Align::BottomLeft);
    AddButton(screen, "Jump").Add<HoverEvents>().onExit.Join(*this, [&] { clicks.push_back("left"); });
    peer.Frame();

    Report(TouchChanged{0, Phase::Began, {10, 10}});
    Report(TouchChanged{1, Phase::Began, {480, 270}});
    // The finger has left the slider far below but still holds it. 75 fits a track that starts at
    // 10 and is 200 long: (160 - 10) / 200. The other finger's click goes on independently, and
    // lifting it also ends its hovering.
    Report(TouchChanged{0, Phase::Moved, {160, 300}});
    Report(TouchChanged{1, Phase::Ended, {480, 270}});
    EXPECT_FLOAT_EQ(slider->Value(), 75);
    EXPECT_THAT(clicks, ElementsAre("Jump", "left"));

    Report(MouseMoved{{480, 270}});
    // The mouse does not move here; hiding the screen must itself send the exit event.
    screen.SwitchedOff();
    peer.Frame(2);
    EXPECT_THAT(clicks, ElementsAre("Jump", "left", "left"));
}

TEST_F(UiPointer, PicksFromADropdownAndFromAGroupOfToggles) {
    const Ui card = screen.Card();
    std::vector<std::string> options;
    for (int i = 0; i < 20; ++i) options.push_back(Format("Size {}", i));
    std::vector<int> picks;
    card.Dropdown(options).OnChanged(*this, [&](int index) { picks.push_back(index); });
    card.Add<ToggleGroup>();
    const auto day = card.Toggle("Day");
    const auto night = card.Toggle("Night");

    // The closed dropdown shows its current option, so a click on that text opens the list.
    ClickOn(peer, "Size 0");
    ClickOn(peer, "Size 17");
    EXPECT_THAT(picks, ElementsAre(17));
    EXPECT_EQ(VisibleText(peer), "Size 17\nDay\nNight\n");

    // The second click on Night leaves it on, because a toggle in a group cannot be switched off
    // by clicking it.
    for (const char* label : {"Day", "Night", "Night"}) ClickOn(peer, label);
    EXPECT_TRUE(night->IsOn() && !day->IsOn());

    // Opens the list again, so that the screen is hidden while the list is showing.
    ClickOn(peer, "Size 17");
    screen.SwitchedOff();
    peer.Frame();
    EXPECT_EQ(VisibleText(peer), "") << "the list goes with its screen";
}

TEST_F(UiPointer, ClicksAButtonInTheWorld) {
    SceneObject& eye = CreateObject("Eye");
    eye.tag = Camera::mainTag;
    const Camera& camera = eye.Add<Camera>();
    const auto sign = Ui::World(CreateObject("Sign"));
    sign.object().SetPosition({1, 0.5F, 4});
    AddButton(sign, "Join");
    EXPECT_EQ(WorldText(peer), "Join\n");

    // The point is 0.2 to the right of the sign's middle, still on the button. The first click
    // comes before the sign is clickable and the last one misses it, so one entry remains.
    const Vector3 pixel = camera.WorldToScreen({1.2F, 0.5F, 4});
    ClickAt(peer, {pixel.x, pixel.y});
    sign->clickable = true;
    ClickAt(peer, {pixel.x, pixel.y});
    ClickAt(peer, {480, 270});
    EXPECT_THAT(clicks, ElementsAre("Join"));
}

}  // namespace
}  // namespace qs
