/*
 * Fills the map panel from the title settings and passes a chosen destination on to the marker.
 * `TitleSettingsUpdated` rebuilds the buttons from a pool, giving each a callback to
 * `MapLocator::SetLocation`. Pressing one runs `UIMapLocatorButton::SetLocation`, which toggles
 * the map and then calls back with the button's destination.
 */
#include "world/map/UIMapLocator.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "player/actions/UICharacterActions.h"
#include "world/map/MapLocator.h"

namespace qs {

void UIMapLocatorButton::SetMapLocation(const MapLocation& location, Callback<const MapLocation&> callback) {
    // The button keeps its own copy, so it doesn't depend on `mapDetails`, which the next update
    // overwrites.
    mapLocation = location;
    buttonCallback = std::move(callback);
    locationTitleText->text = location.locationName;
    locationTitleText->colour = location.locationTextColour;
    locationBGImage->colour = location.locationBGColour;
}

void UIMapLocatorButton::SetLocation() {
    UICharacterActions::Instance()->ToggleMap();
    buttonCallback(mapLocation);
}

void UIMapLocator::OnEnable() {
    Listen(AccountManager::OnTitleSettingsUpdated, &UIMapLocator::TitleSettingsUpdated);
    Listen(UICharacterActions::OnMapActivated, &UIMapLocator::ToggleMapUI);
    // Opening another panel closes this one, so these events close rather than toggle.
    for (auto* otherPanel :
         {&UICharacterActions::OnCustomisationActivated, &UICharacterActions::OnEmoteActivated,
          &UICharacterActions::OnCameraActivated, &UICharacterActions::OnEventsActivated}) {
        Listen(*otherPanel, &UIMapLocator::CloseMapUI);
    }
}

void UIMapLocator::OnStart() {
    // Builds the buttons from the settings as they stand, without waiting for an update event.
    if (!QSNetworkManager::dedicatedServer) TitleSettingsUpdated();
}

void UIMapLocator::ToggleMapUI() { mapUICanvas->SetEnabled(!mapUICanvas->IsEnabled()); }

void UIMapLocator::OpenMapUI() { mapUICanvas->SetEnabled(true); }

void UIMapLocator::CloseMapUI() { mapUICanvas->SetEnabled(false); }

void UIMapLocator::TitleSettingsUpdated() {
    mapDetails = AccountManager::titleSettings()->mapDetails;
    // The exchange empties `currentButtons` first, so each old button goes back to the pool once
    // and the loop below starts with an empty list.
    for (UIMapLocatorButton* button : std::exchange(currentButtons, {}))
        poolUIMapLocatorButtons->ReturnToObjectPool(*button);

    for (const MapLocation& destination : mapDetails.mapLocations) {
        UIMapLocatorButton& button = poolUIMapLocatorButtons->GetFromObjectPool();
        button.SetMapLocation(destination, {*MapLocator::Instance(), &MapLocator::SetLocation});
        // A reused button keeps its old place among its siblings; moving each to the end in turn
        // restores the order of the destinations.
        button.object().SetAsLastSibling();
        currentButtons.emplace_back(button);
    }
}

}  // namespace qs
