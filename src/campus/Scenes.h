#pragma once

namespace qs {

constexpr const char* openingScene = "Opening";

/// The campus. It has this name because the dedicated server runs it too.
constexpr const char* campusScene = "Headless";

/// A scene's index is its place in the order of registration.
constexpr int openingSceneIndex = 0;
constexpr int campusSceneIndex = 1;

void RegisterScenes();

/// Where a client begins: the title screen, unless a setting switches it off or this is a kiosk.
const char* FirstScene();

void BuildOpeningScene();
void BuildCampusScene();

}  // namespace qs
