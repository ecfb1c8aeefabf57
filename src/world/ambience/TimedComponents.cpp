/*
 * Holds small components driven by time or visibility: a flickering light, a delayed activation,
 * an expiry date and a visibility signal. Their routines start on enabling and stop on disabling.
 */
#include "world/ambience/TimedComponents.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

namespace qs {

Routine LightFlicker::Flicker() {
    for (;;) {
        if (intensity <= 0) {
            light->intensity = 0;
            // Without this wait, the loop would never hand back control while the light is out.
            co_await NextFrame();
            continue;
        }
        // An intensity of 2 gives targets from 1.5 to 2.5, each approached for 0.05 to 0.1
        // seconds.
        const float target = intensity + Random::Float(-0.5F, 0.5F);
        for (float hold = Random::Float(0.05F, 0.1F); hold > 0; co_await NextFrame()) {
            hold -= Time::Delta();
            light->intensity = Lerp(light->intensity, target, 20 * Time::Delta());
        }
    }
}

Routine EnableAfterSec::EnableLater() {
    co_await Seconds(secondsToWait);
    objectToEnable->SetActive(true);
}

void EnableAfterSec::OnDisable() {
    // Stopping the wait first keeps it from activating the object after this component was
    // disabled.
    waiting.Stop();
    if (objectToEnable) objectToEnable->SetActive(false);
}

void ExpireBy::OnCreate() {
    expireyDate = DateTime::From(year, month, day, hour, minute);
    if (!expireyDate) Log::Error("The expiry of '{}' is no valid date and time.", object().name);
}

void ExpireBy::OnEnable() {
    Listen(Application::OnFocusChanged, &ExpireBy::CheckExpirey);
    checking = Run(CheckHourly());
    // A moment that has already passed takes effect now, not after the first hour.
    CheckExpirey();
}

Routine ExpireBy::CheckHourly() {
    for (;;) {
        co_await Seconds(3600);
        CheckExpirey();
    }
}

void ExpireBy::CheckExpirey() {
    // An invalid date never expires, and the exact moment itself does not count as passed.
    if (!expireyDate || DateTime::LocalNow() <= *expireyDate) return;
    SceneObject& expired = target ? *target : object();
    if (deactivate == deactivation::DeactivateObject) return expired.SetActive(false);
    expired.Destroy();
    Destroy();  // Or the next check, finding no target, would take its own object.
}

void OnVisible::OnCreate() {
    onVisibilityChanged.Join(*this, [this](bool isSeen) { (isSeen ? visible : invisible).Raise(); });
}

}  // namespace qs
