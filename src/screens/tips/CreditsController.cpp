/*
 * Builds all credits into one marked-up string when the component starts, and moves the view by
 * its normalised position, where 1 is the top.
 */
#include "screens/tips/CreditsController.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Markup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qs {

void CreditsController::LoadCredits() {
    std::string text;
    for (const CreditInfo& credit : creditsInfo.creditList) {
        // Escaping keeps markup characters in a role or name from being read as tags; only the
        // bold tags added here take effect.
        text += "<b>" + EscapeMarkup(credit.creditRole) + "</b>";
        for (const std::string& name : credit.creditNames) text += "\n" + EscapeMarkup(name);
        text += "\n \n";
    }
    creditsTextField->text = text;
    creditsTextField->size = fontSize;
    RefreshPos();
}

void CreditsController::RefreshPos() { scrollRect->SetNormalisedPosition(1); }

void CreditsController::StartScroll() {
    Log::Info("Scrolling");
    RefreshPos();
    Run(Tween({.seconds = 4}, [this](float position) { scrollRect->SetNormalisedPosition(position); }));
}

}  // namespace qs
