/*
 * Builds a phone's sticks and buttons. The sticks name a gamepad's controls by path, so a thumb on
 * the glass reaches the game as a gamepad's stick would. Both sets, landscape and portrait, are
 * built at once from the same helpers, and the orientation switch is given the two layers to
 * choose between. Only the upright set gives way to the chat panel.
 */
#include "campus/player/TouchControls.h"

#include "campus/Hud.h"
#include "foundation/ui/OrientationSwitches.h"
#include "foundation/ui/PlatformSwitches.h"
#include "player/touch/DragControls.h"
#include "player/touch/UIOnScreenControl.h"

namespace qs {
namespace {

constexpr const char* walkStick = "<Gamepad>/leftStick";
constexpr const char* lookStick = "<Gamepad>/rightStick";
constexpr float knobSize = 58;
// At full travel the knob's edge is 29 + 36 = 65 from the centre, which is 5 beyond the rim of a
// well 120 wide.
constexpr float knobTravel = 36;

/// A dark well with a white knob in it. The handle is the knob's.
UiOf<Image> AddKnob(Ui well, std::string name, Vector2 size) {
    well.Size(size.x, size.y)
        .Background(theme::ink.WithAlpha(0.28F), theme::round)
        .Outline(Colour::white.WithAlpha(0.55F), 1.5F);
    const auto knob = well.Box(Colour::white.WithAlpha(0.92F), {knobSize, knobSize}, theme::round);
    // A thumb that lands beside the knob still takes hold of it.
    knob.Child("Reach").Size(size.x, size.y).Anchor(Align::Centre).Background(Colour::clear);
    return knob.Named(std::move(name)).Anchor(Align::Centre).Shadow(7);
}

// Works for any component that has controlPath and movementRange, and returns it so that the
// caller can set what differs.
template <class Control>
Control& AddControl(Ui knob, const char* path) {
    auto& control = knob.Add<Control>();
    control.controlPath = path;
    control.movementRange = knobTravel;
    return control;
}

void AddIcon(Ui knob, const char* icon) { knob.Icon(icon, 26, theme::muted).Anchor(Align::Centre); }

OnScreenStickCustom& AddWalkStick(Ui well) {
    const auto knob = AddKnob(well, "Walk", {120, 120});
    AddIcon(knob, "directions_walk");
    auto& stick = AddControl<OnScreenStickCustom>(knob, walkStick);
    stick.inputMultiplier = {1, 1};
    return stick;
}

UIOnScreenControl& MakeJumpButton(Ui face) {
    auto& jump = face.Add<UIOnScreenControl>();
    jump.circle = Sprite::Icon("arrow_upward");
    jump.triangle = Sprite::Icon("change_history");
    jump.alpha = 0.85F;
    jump.image = face.Icon("arrow_upward", 30, theme::ink.WithAlpha(0.3F)).Anchor(Align::Centre);
    auto& button = face.Add<Button>();
    button.dimsWhenInert = false;
    button.onClick.Join(jump, &UIOnScreenControl::JumpAndDash);
    return jump;
}

/// Two thumbs: the left walks, and the right looks about and jumps with a tap.
void AddLandscapeControls(Ui layer) {
    AddWalkStick(layer.Child().Anchor(Align::BottomLeft, {36, 28}));

    const auto knob = AddKnob(layer.Child().Anchor(Align::BottomRight, {36, 28}), "Jump", {120, 120});
    auto& look = AddControl<OnScreenStickCustom>(knob, lookStick);
    // A full push up or down counts for 0.7 of a full push sideways, so the view tilts more slowly
    // than it turns.
    look.inputMultiplier = {1, 0.7F};
    look.exponential = true;
    // The same knob is the look stick here, so the button must not treat a touch as meant for
    // jumping alone.
    MakeJumpButton(knob).jumpDashOnly = false;
}

/// Above the action bar. A switch turns the stick into a pad that walks and turns with one thumb.
void AddPortraitControls(Ui layer) {
    constexpr Vector2 corner{theme::margin, 96};
    const Ui stick = layer.Child().Anchor(Align::BottomLeft, corner);
    AddWalkStick(stick);

    // It lies exactly where the stick does, so it starts hidden and the two must never show
    // together.
    const Ui pad = layer.Child().Anchor(Align::BottomLeft, corner).Inactive();
    const auto oneThumb = AddKnob(pad, "Walk and turn", {120, 120});
    AddIcon(oneThumb, "navigation");
    // Two controls share this knob, so one push feeds both sticks. Pushed fully to the right, it
    // walks with (1, 0) and looks with (0.5, 0), since the look control drops the vertical part
    // and halves the rest.
    AddControl<OnScreenDualAxis>(oneThumb, walkStick);
    auto& turn = AddControl<OnScreenSingleAxis>(oneThumb, lookStick);
    turn.zeroY = turn.halfX = true;
    layer.IconButton("touch_app", ButtonLook::Floating, 32)
        .Named("One thumb")
        .Anchor(Align::BottomLeft, corner + Vector2{0, 120})
        .OnClick(layer.object(), [stick, pad] {
            // The pad takes the stick's state before the stick changes, and the stick then takes
            // the opposite of the pad's new state. With the stick showing, the pad comes on and
            // the stick goes off; the next press reverses this.
            pad.object().SetActive(stick.object().IsActive());
            stick.object().SetActive(!pad.object().IsActive());
        });

    // The well is 66 high, 4 more than the knob above and below, because this one only slides
    // sideways. Its half width of 65 is just what the knob reaches at full travel.
    const auto look = AddKnob(layer.Child().Anchor(Align::BottomRight, corner), "Look", {130, knobSize + 8});
    AddIcon(look, "swap_horiz");
    AddControl<OnScreenSingleAxis>(look, lookStick).zeroY = true;

    const auto jump =
        layer.Box(Colour::white.WithAlpha(0.92F), {64, 64}, theme::round).Named("Jump").Shadow(7);
    // The look well's top is at 96 + 66 = 162 and the button starts at 96 + 78 = 174, which leaves
    // a gap of 12.
    MakeJumpButton(jump.Anchor(Align::BottomRight, corner + Vector2{0, knobSize + 20}));
}

}  // namespace

void BuildTouchControls(Ui layer, const Ref<Canvas>& panel) {
    layer.Add<UIPlatformVisibility>().MobileClient = true;
    auto& orientation = layer.Add<UIScreenOrientationActivate>();
    orientation.goLandscape = layer.Layer("Landscape");
    const auto portrait = layer.Layer("Portrait");
    orientation.goPortrait = portrait;
    AddLandscapeControls(*orientation.goLandscape);
    AddPortraitControls(*orientation.goPortrait);
    // The chat panel lies over the jump button.
    GiveWayToPanel(portrait, [panel] { return panel; });
}

}  // namespace qs
