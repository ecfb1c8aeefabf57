/*
 * Shows queued errors one at a time, the front entry being the one on screen. Present, Hold and
 * Finish form a chain through the fades' callbacks, and Finish removes the front only after its
 * fade-out, then starts the next.
 */
#include "foundation/ui/UIErrorDisplay.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UITween.h"
#include "foundation/util/ExtensionMethods.h"

namespace qs {
namespace {

constexpr float fadeSeconds = 0.2F;
constexpr float secondsPerCharacter = 0.05F;
constexpr int lineLength = 45;

}  // namespace

void UIErrorDisplay::ShowError(const std::string& error) {
    // Only a repeat of the error on show is dropped; the same text waiting further back does not
    // count.
    if (!errorbackLog.empty() && errorbackLog.front() == error) return;
    errorbackLog.push_back(error);
    // With more than one entry a chain is already running, and Finish will get to this one.
    if (errorbackLog.size() == 1) Present();
}

void UIErrorDisplay::Present() {
    errorText->text = ExtensionMethods::SpliceText(errorbackLog.front(), lineLength);
    UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds, 0, {*this, &UIErrorDisplay::Hold});
}

void UIErrorDisplay::Hold() {
    // A text of 60 characters stays for 3 seconds before it fades.
    const float showErrorTime = float(TextLength(errorbackLog.front())) * secondsPerCharacter;
    UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds, showErrorTime, {*this, &UIErrorDisplay::Finish});
}

void UIErrorDisplay::Finish() {
    errorbackLog.pop_front();
    if (!errorbackLog.empty()) Present();
}

}  // namespace qs
