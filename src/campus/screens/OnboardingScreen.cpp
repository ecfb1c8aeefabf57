/*
 * Builds the card that greets a new visitor and leads through the steps up to a chosen name, then
 * hides for the choice of a look and returns with a last step. Three components on one screen
 * share the work: the pager runs one entry of OnActivate for each "Next", UIOnboarding handles the
 * name and the end, and UIIntroTutorial shows and hides the card. BuildOnboarding connects them
 * through their events. Steps have to be added in the order of the Step enum.
 */
#include "campus/Hud.h"
#include "campus/screens/ScreenParts.h"
#include "engine/core/Application.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/Faction.h"
#include "screens/menus/UIIntroTutorial.h"
#include "screens/menus/UIOnboarding.h"
#include "screens/widgets/SmallWidgets.h"

namespace qs {
namespace {

// The values double as child indices in the card, so Goals = 2 must be the third step added.
// StepCount sets the number of dots in each foot. A new step needs its place both here and in the
// order of the Add calls.
enum Step { Welcome, Controls, Goals, Name, Done, StepCount };

/// A colourful head for a step: a large icon among confetti in the faculties' colours.
void AddBanner(Ui step, const char* icon, Colour colour) {
    const Ui banner =
        step.Box(Lerp(Colour::white, colour, 0.16F), {}, 14).Named("Banner").MinHeight(104).Grow();
    // Offsets from the banner's centre. The nearest pieces lie 66 to the side, clear of the 72
    // wide icon tile, which reaches 36 each way.
    constexpr std::array<Vector2, 8> confetti{
        {{-132, 22}, {-98, -24}, {-66, 28}, {66, -26}, {92, 26}, {134, -12}, {-144, -28}, {124, 34}}};
    for (int index = 0; const Vector2 place : confetti) {
        const float size = 16 - float(index);
        const Colour tint = ProfileDataExtensions::GetColour(Faction(index % facultyCount));
        const Ui piece =
            banner.Box(tint, {size, size}, index % 2 ? theme::round : 3).Anchor(Align::Centre, place);
        // This is where the loop's index moves on, after size, colour and shape have used the old
        // value. The second piece has index 1: 15 wide, round, and turned by 25 * 2 = 50 degrees.
        piece.object().SetLocalRotation(Quaternion::Euler({0, 0, 25.0F * float(++index)}));
    }
    banner.Box(colour, {72, 72}, 22).Shadow(8).Icon(icon, 42, Colour::white);
}

void AddPoint(Ui step, const char* icon, const char* title, const char* text) {
    const Ui row = step.Row().Gap(theme::gapLarge);
    row.Box(theme::sunken, {38, 38}, 12).Icon(icon, 22, theme::ink);
    const Ui words = row.Column().Gap(0).Grow();
    words.Text(title, theme::label);
    words.Text(text, theme::caption);
}

/// The steps of one card, of which one shows.
class Steps {
public:
    explicit Steps(Ui card) : holder_(card.Column("Steps")) {}

    Ui Add(const char* title, const char* icon, Colour colour) const {
        // All of one height, so that the button stays under the pointer from step to step.
        const Ui step = holder_.Column(title).MinHeight(342).Gap(10).Inactive();
        // Steps start inactive and are switched by SetActive, so the fade plays whenever a step
        // comes up.
        AddFade(step, "FadeIn");
        step.Add<UIFadeInOnEnable>();
        AddBanner(step, icon, colour);
        step.Text(title, theme::title);
        return step;
    }

    /// The last row of the step that was added last: dots that tell how far it is, then room for buttons.
    Ui AddFoot() const {
        // The foot goes to the newest child, so AddFoot has to be called before the next Add. The
        // number of steps so far is also this step's position: with four added, dot 3, the fourth,
        // is the wide one.
        const auto& steps = holder_.object().Children();
        const Ui row = Ui(*steps.back()).Row().Pad({0, 0, 4, 0});
        const Ui dots = row.Row().Gap(4).Grow();
        for (std::size_t dot = 0; dot < StepCount; ++dot) {
            const bool current = dot + 1 == steps.size();
            dots.Box(current ? theme::accent : Paint(theme::line), {current ? 16.0F : 6, 6}, theme::round);
        }
        return row;
    }

    Action Show(Step shown) const {
        // Holds a copy of the handle, because the Steps object is a local of BuildOnboarding and
        // gone when the action runs. The children are looked up only then, so Show may name a step
        // that hasn't been added yet, as addNext does.
        return [holder = holder_, shown] {
            for (SceneObject* step : holder.object().Children())
                step->SetActive(step->SiblingIndex() == shown);
        };
    }

private:
    Ui holder_;
};

void AddTutorial(const Steps& steps, UIActivateEvent& pager) {
    // Each call appends one entry to the pager, so the order of calls is the order of pages: the
    // first "Next" shows Controls, the second Goals, the third Name.
    const auto addNext = [&](Step next) {
        pager.OnActivate.emplace_back().Join(pager, steps.Show(next));
        steps.AddFoot().Button("Next", "arrow_forward").OnClick(pager, &UIActivateEvent::Activate);
    };

    const Ui welcome = steps.Add("Welcome to Larkmoor", "school", Colour::Hex(0x5B4FE0));
    welcome.Text(
        "Today the whole campus is yours. Meet our lecturers, try a subject or two, and get to know "
        "the other visitors. They are just as new here as you are.");
    pager.object().Add<UIActivateAwake>().target = welcome;
    addNext(Controls);

    const Ui controls = steps.Add("Getting around", "directions_walk", Colour::Hex(0x22A871));
    // Decided once, while the card is built.
    if (Application::IsMobile()) {
        AddPoint(controls, "gamepad", "Walk", "Push the stick, or tap where you want to go.");
        AddPoint(controls, "3d_rotation", "Look around", "Drag a finger across the screen.");
        AddPoint(controls, "touch_app", "Talk and use", "Tap a person or a thing.");
    } else {
        AddPoint(controls, "keyboard", "Walk", "W, A, S, D or click the ground. Space jumps.");
        AddPoint(controls, "3d_rotation", "Look around", "Hold the right mouse button and move.");
        AddPoint(controls, "mouse", "Talk and use", "Click a person or a thing.");
    }
    addNext(Goals);

    const Ui goals = steps.Add("Make a day of it", "explore", Colour::Hex(0xE74922));
    AddPoint(goals, "flag", "Follow quests", "Each subject has one. The guide knows the way.");
    AddPoint(goals, "stars", "Fill your passport", "Win stickers, hats and XP for your faculty.");
    AddPoint(goals, "forum", "Say hello", "Chat with everyone, or with just one visitor.");
    addNext(Name);
}

void AddNameStep(const Steps& steps, UIActivateEvent& pager, UIOnboarding& onboarding) {
    const Ui step = steps.Add("What shall we call you?", "face", Colour::Hex(0x2DAADD));
    step.Text("Everyone on campus can see this name, so a nickname is best.");
    const auto field =
        step.Field("Your name", 25).Named("New name").OnChanged(onboarding, &UIOnboarding::UsernameInput);
    LockAvatarWhileTyping(*field);
    // A staff sign-in brings the steps back: they begin from that account's own name, not from what the
    // visitor typed before.
    pager.OnActivate.back().Join(*field, [field] { field->SetValue(AccountManager::profileData->nickname); });
    pager.OnActivate.back().Join(*field, &InputField::Select);
    const auto note = step.Text(theme::caption);
    const auto submit = steps.AddFoot().Button("Choose my look", "checkroom");
    submit.OnClick(onboarding, &UIOnboarding::SubmitUserName);
    // Enter presses the button instead of calling SubmitUserName, so both ways take one path.
    field.OnSubmit(*submit, &Button::Press);

    // The colour is also the verdict: only theme::success makes the button usable. Another message
    // in that colour would let the visitor submit.
    const auto tell = [note, submit](const std::string& text, Colour colour) {
        note->text = text;
        note->colour = colour;
        submit->interactable = colour == theme::success;
    };
    const auto explain = [tell] { tell("3 to 25 characters", theme::muted); };
    // Run once now, so the hint stands there and the button is off before anything is typed.
    explain();
    onboarding.OnInvalidUserName.Join(onboarding, explain);
    onboarding.OnValidUserName.Join(onboarding,
                                    [tell] { tell("That name is yours to take.", theme::success); });
    onboarding.OnInvalidUserNameError.Join(onboarding,
                                           [tell](const std::string& why) { tell(why, theme::danger); });
}

void AddLastStep(const Steps& steps, UIOnboarding& onboarding) {
    const Ui step = steps.Add("Looking good!", "check", Colour::Hex(0x9880D6));
    step.Text(
        "You can change your look and your faculty in the journal at any time. Would you like a few "
        "tips before you set off?");
    const Ui foot = steps.AddFoot();
    // Two ways to finish: this one ends the onboarding directly, the other goes through the tips
    // menu.
    foot.Button("Let's go", "directions_walk", ButtonLook::Secondary)
        .OnClick(onboarding, &UIOnboarding::EndOnboarding);
    foot.Button("Show tips", "lightbulb_outline").OnClick(onboarding, &UIOnboarding::ShowTipsMenu);
}

}  // namespace

void BuildOnboarding() {
    const Ui screen = ScreenLayer("Tutorial", tutorialOrder);
    const auto card = AddPage(screen, "Tutorial card", 400);
    auto& tutorial = screen.Add<UIIntroTutorial>();
    auto& onboarding = screen.Add<UIOnboarding>();
    auto& pager = screen.Add<UIActivateEvent>();
    tutorial.canvas = card;

    const Steps steps(card);
    AddTutorial(steps, pager);
    AddNameStep(steps, pager, onboarding);
    AddLastStep(steps, onboarding);

    // The steps can be shown again after a staff sign-in. Without the reset, the first "Next"
    // would go on from where the pager had stopped instead of showing Controls.
    tutorial.OnShowTutorial.Join(pager, [&pager] { pager.currentIndex = 0; });
    tutorial.OnShowTutorial.Join(tutorial, steps.Show(Welcome));
    tutorial.OnShowTutorial.Join(onboarding, &UIOnboarding::EnableOnboarding);
    // The card is hidden from the accepted name until the look is done, which leaves the screen
    // free for choosing it.
    onboarding.OnUserNameComplete.Join(tutorial, [&tutorial] { tutorial.SetShown(false); });
    onboarding.OnCustomisationComplete.Join(tutorial, [&tutorial] { tutorial.SetShown(true); });
    // Done is shown directly and has no entry in the pager, whose last one is Name.
    onboarding.OnCustomisationComplete.Join(tutorial, steps.Show(Done));
    onboarding.OnOnboardingComplete.Join(tutorial, &UIIntroTutorial::EndIntroTutorial);
}

}  // namespace qs
