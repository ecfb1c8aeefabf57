/*
 * Picks the messages meant for this platform and version and shows them in one panel. ShowMessages
 * runs when the intro completes, builds the queue and starts Present. That routine fills the panel
 * through Display, then waits until NextMessage, called directly or by OpenURL, sets the flag that
 * lets it go on.
 */
#include "foundation/services/UIServerMessages.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/services/VersionRule.h"
#include "foundation/ui/UITween.h"
#include "foundation/util/Links.h"

namespace qs {
namespace {

constexpr float fadeSeconds = 0.5F;

/// As a message's `platforms` lists it. Our desktop is Linux.
int PlatformCode() {
    switch (Application::CurrentPlatform()) {
        case Platform::Android: return 11;
        case Platform::IOS: return 8;
        case Platform::Desktop: break;
    }
    return 13;
}

}  // namespace

void UIServerMessages::OnEnable() { Listen(UserProfile::OnIntroComplete, &UIServerMessages::ShowMessages); }

bool UIServerMessages::VersionValid(const std::string& version) {
    return MeetsVersionRule(Application::version, version);
}

void UIServerMessages::ShowMessages() {
    // The routine also runs during the closing fade, so a call made then is dropped as well.
    if (presentation.IsRunning()) return;
    std::vector<Shared<ServerMessage>> queue;
    if (const auto messages = AccountManager::titleSettings()->serverMessagesData) {
        for (const auto& message : messages->serverMessages) {
            // A message that lists 8 and 11 is shown on iOS and Android but not on the desktop,
            // which is 13. An empty version rule matches nothing, so such a message is never
            // queued.
            if (std::ranges::count(message->platforms, PlatformCode()) > 0 && VersionValid(message->version))
                queue.push_back(message);
        }
    }
    // Started even with an empty queue, as listeners wait for the completion event that Present
    // raises at its end.
    presentation = Run(Present(std::move(queue)));
}

// The queue is taken by value: a reference could dangle once the coroutine is suspended and its
// caller has returned.
Routine UIServerMessages::Present(std::vector<Shared<ServerMessage>> queue) {
    Log::Info("Processing server messages");
    for (const auto& message : queue) {
        Log::Info("New server message");
        currentMessage = message;
        // Cleared for each message, or the press that closed the last one would skip this one too.
        messageAcknowledged = false;
        Display(*message);
        co_await Until([this] { return messageAcknowledged; });
    }
    currentMessage = nullptr;

    // A fade starts from opaque, so a panel that never showed only waits as long.
    canvasGroup->interactable = false;
    if (!queue.empty()) UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds);
    co_await UnscaledSeconds(fadeSeconds);
    Log::Info("Server messages complete");
    // Released only after the fade. Display reads this flag, so the next round of messages fades
    // the panel in again.
    canvasGroup->blocksPointer = false;
    OnServerMessagesComplete.Raise();
}

void UIServerMessages::Display(const ServerMessage& message) {
    messageTitleText->text = message.messageTitle;
    messageBodyText->text = message.messageBody;
    dateText->text = message.date;
    callToActionText->text =
        message.callToActionText.empty() ? "Continue" : std::string(message.callToActionText);
    // The flag doubles as the sign that the panel is already up: a following message only swaps
    // the texts, with no second fade.
    if (canvasGroup->blocksPointer) return;

    canvasGroup->blocksPointer = true;
    UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds, 0,
                                {*this, [this] { canvasGroup->interactable = true; }});
}

void UIServerMessages::OpenURL() {
    if (currentMessage && !currentMessage->callToActionURL.empty()) OpenLink(currentMessage->callToActionURL);
    NextMessage();
}

}  // namespace qs
