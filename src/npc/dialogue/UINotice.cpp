/*
 * Runs one speech bubble from the pool: it fades in, follows its speaker on the screen, and fades
 * out when acknowledged, answered, replaced or left without a speaker. Each of these endings meets
 * in InitWaitForFade(bool), which reports the result once and starts the fade out. SetCallback
 * must come first in every use, as it arms that single report. Bubbles know of each other only
 * through OnChatMessageActivated, by which a new one dismisses the others.
 */
#include "npc/dialogue/UINotice.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Links.h"
#include "npc/quest_ui/UINPCIntroVideo.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"

namespace qs {

namespace {

constexpr int lineLength = 20;
constexpr float fadePerSecond = 5;

/// Wraps and escapes the line. Each italics tag passes through as one control character, so no wrap cuts it.
std::string WrapWithItalics(const std::string& line) {
    // The tags become marks before the escaping, which would otherwise turn them into visible
    // text, and are put back after it.
    const std::string marked = ReplaceAll(ReplaceAll(line, "<i>", "\x01"), "</i>", "\x02");
    const std::string wrapped = EscapeMarkup(ExtensionMethods::SpliceText(marked, lineLength));
    return ReplaceAll(ReplaceAll(wrapped, "\x01", "<i>"), "\x02", "</i>");
}

/// Metres from the camera to the speaker beyond which a line is no longer read: as for name tags.
constexpr float sightDistance = 31.6F;
/// Metres short of the head at which a floor in between stops counting: the speaker's own shoulders.
constexpr float headRoom = 0.5F;

/// Where the camera shows the speaker's head, while it does: in front of the lens, near enough, and not below
/// a floor that the camera looks down through.
std::optional<Vector2> SeenFromTheCamera(Vector3 head) {
    const Camera& camera = *Player::camera.Get();
    const Vector3 eye = camera.object().Position();
    const float distance = Distance(eye, head);
    if (distance > sightDistance) return {};
    const Vector3 pixel = camera.WorldToScreen(head);
    if (pixel.z <= 0) return {};
    // The distance check keeps the ray's length positive and the division below away from zero. A
    // head 10 metres off is tested over the first 9.5.
    if (Player::localPlayer && distance > headRoom) {
        const Ray sight{eye, (head - eye) / distance};
        if (Physics::RayCast(sight, distance - headRoom, Player::localPlayer->groundMask,
                             TriggerRule::Ignore))
            return {};
    }
    return Vector2{pixel.x, pixel.y};
}

}  // namespace

void UINotice::OnCreate() {
    // TintRing changes the colour, so the first one is kept for OnEnable to restore.
    initialRadialColour = radialImage->colour.Resolve();
    // A switch of its own: the fades own the opacity.
    sight = object().Find<Canvas>();
    if (!sight) sight = object().Add<Canvas>();
}

// Undoes what the last use left on the ring and the button, since pooled notices are enabled again
// and again.
void UINotice::OnEnable() {
    radialImage->colour = initialRadialColour;
    radialImage->fillAmount = 0;
    radialImage->object().SetLocalScale(Vector3::one);
    button->interactable = false;
    Listen(OnChatMessageActivated, &UINotice::OtherMessage);
    Run(FillThenEnable());
}

Routine UINotice::FillThenEnable() {
    // A waiting time of 0.1 or less skips the loop, so the division never meets a zero.
    for (float elapsed = 0.1F; elapsed < nonInteractableTime;) {
        elapsed += Time::Delta();
        radialImage->fillAmount = Clamp01(elapsed / nonInteractableTime);
        co_await NextFrame();
    }
    // The tint runs beside the two scalings, which take half of tweenSpeed each, so all of it ends
    // at about the same time.
    Run(TintRing());
    co_await TweenScale(radialImage->object(), Vector3::one * 1.4F, {tweenSpeed / 2});
    co_await TweenScale(radialImage->object(), Vector3::one, {tweenSpeed / 2});
    button->interactable = true;
}

Routine UINotice::TintRing() {
    return TweenValue(initialRadialColour, targetColour, {tweenSpeed},
                      [this](Colour colour) { radialImage->colour = colour; });
}

void UINotice::SetCallback(const std::string& message, const std::string& name, Callback<bool> onEnded,
                           SceneObject& speaker, const std::string& hyperLinkURL, const std::string& videoURL,
                           POOL_UINotice& pool) {
    // Raised before this notice listens, so the older ones give way and this one stays.
    OnChatMessageActivated.Raise(*this);
    acknowledgedGO->SetActive(false);
    layoutElement->ignoreLayout = false;

    // An address of three characters or fewer counts as no video.
    const bool hasVideo = TextLength(videoURL) > 3;
    if (hasVideo) introURL = videoURL;
    videoLinkGO->SetActive(hasVideo);

    messageComplete = {pool, [this, &pool] { pool.ReturnToObjectPool(*this); }};
    target = speaker;
    SetMessage(message, name, !hyperLinkURL.empty());
    SetHyperLink(hyperLinkURL);
    callback = std::move(onEnded);
    // From here on an ending is reported again; the callback has to be in place by then.
    ended = false;
    fade = Run(WaitForFade(true));
}

void UINotice::SetCallback(const DialogueSegment& dialogue, const std::string& name, Callback<bool> onEnded,
                           SceneObject& speaker, const std::string& videoURL, POOL_UINotice& pool) {
    std::string text;
    std::string link;
    if (!ExtensionMethods::FindHyperlink(dialogue.dialogueText, text, link, true))
        text = dialogue.dialogueText;
    SetCallback(text, name, std::move(onEnded), speaker, link, videoURL, pool);

    // Set after the shared setup and in both cases, so a reused notice does not keep the state of
    // its last dialogue.
    selectingOptions = !dialogue.dialogueChoices.empty();
    if (!selectingOptions) return;
    Log::Info("Dialogue options found");
    spawnedButtons =
        poolUIDialogueOptions->Offer(dialogue.dialogueChoices, {*this, &UINotice::OptionSelected});
}

void UINotice::SetMessage(const std::string& message, const std::string& name, bool mayHaveItalics) {
    nameText->text = name;
    // Only a line with a link has its italics kept; in any other, such tags are escaped like the
    // rest of the text.
    chatText->text = mayHaveItalics ? WrapWithItalics(message)
                                    : EscapeMarkup(ExtensionMethods::SpliceText(message, lineLength));
}

void UINotice::SetHyperLink(const std::string& address) {
    if (!address.empty()) url = address;
    hyperlinkButton->object().SetActive(!address.empty());
}

Routine UINotice::WaitForFade(bool in) {
    co_await NextFrame();
    if (in) {
        // Only after a frame does a newer message dismiss this one.
        listening = true;
    } else {
        // Its neighbours can close up while it is still fading.
        layoutElement->ignoreLayout = true;
    }
    // MoveTowards stops exactly on the goal, so the comparison does end the loop. At 5 a second a
    // whole fade takes 0.2 s.
    for (const float goal = in ? 1 : 0; canvasGroup->alpha != goal;) {
        canvasGroup->alpha = MoveTowards(canvasGroup->alpha, goal, fadePerSecond * Time::Delta());
        co_await NextFrame();
    }
    if (!in) DestroyMe();
}

void UINotice::OtherMessage(UINotice& other) {
    if (listening && &other != this) InitWaitForFade(false);
}

void UINotice::InitWaitForFade() {
    // While answers are offered, a plain acknowledgement does nothing; one of them has to be
    // chosen.
    if (!selectingOptions) InitWaitForFade(true);
}

void UINotice::InitWaitForFade(bool acknowledged) {
    // The flag is set before anything else, as the callback may show a new notice whose
    // announcement comes back here.
    if (std::exchange(ended, true)) return;
    listening = false;
    selectingOptions = false;
    poolUIDialogueOptions->Withdraw(spawnedButtons);

    SendCallback(acknowledged);
    acknowledgedGO->SetActive(true);
    // A fade in that is still running would pull the opacity the other way.
    fade.Stop();
    fade = Run(WaitForFade(false));
}

// The member is emptied before the call, so it holds nothing if the call leads back to this
// notice.
void UINotice::SendCallback(bool acknowledged) { std::exchange(callback, {})(acknowledged); }

void UINotice::OptionSelected(const DialogueChoice& choice) {
    // Listeners learn the answer before the callback reports that the line is done.
    OnSelectedOption.Raise(choice);
    InitWaitForFade(true);
}

void UINotice::OnLateFrame() {
    // Comes before the camera check, so a notice without a speaker ends even when there is no
    // camera. Later frames repeat the call, which then returns at once.
    if (!target) return InitWaitForFade(false);
    if (!Player::camera) return;

    // A line belongs to its speaker: it goes while the speaker is out of sight, and comes back, as it was,
    // when the visitor turns or walks back. Kept on the screen, it followed the visitor over the campus.
    const std::optional<Vector2> seen = SeenFromTheCamera(target->Position() + Vector3::up);
    inSight = seen.has_value();
    // Only the canvas is switched, not the object, so this method keeps running and can show it
    // again.
    sight->SetEnabled(inSight);
    if (!seen) return;
    const Vector2 screen = Screen::Size();
    const Vector2 wanted = *seen;

    auto& rect = RectTransform::Of(object());
    // The size read next has to fit the present text.
    rect.RebuildLayout();
    const Vector2 size = rect.ScreenRect().Size();
    const Vector2 before = Scale(size, rect.pivot);
    // The pivot's limits keep the whole bubble on the screen. At a width of 200, a pivot of 0.5
    // and a screen of 1000, x stays within 100 and 900, so a wanted 950 becomes 900.
    const Vector2 most = screen - size + before;
    rect.SetScreenPosition({Clamp(wanted.x, before.x, most.x), Clamp(wanted.y, before.y, most.y)});
}

void UINotice::OpenURL() { OpenLink(url); }

void UINotice::IntroVideoLink() {
    OnIntroVideoActivated.Raise(introURL);
    UINPCIntroVideo::OnVideoCompleted.Join(*this, &UINotice::VideoCompleted);
}

void UINotice::VideoCompleted() {
    // The address tells which video the experience is for.
    Player::localUserProfile->ClientAddXP(XPEventType::InformationalVideo, introURL, LocalFaction());
}

void UINPCChatMobile::SetMobilePadding() {
    // A reference, so the values go straight into the layout group.
    Insets& padding = horizontalLayoutGroup->padding;
    padding.left = 10;
    padding.right = 45;
    padding.top = 0;
    padding.bottom = 32;
}

}  // namespace qs
