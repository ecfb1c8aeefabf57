#pragma once

#include "engine/core/Scene.h"

namespace qs {

class CanvasGroup;
class Text;

/// The overlay that clears to the opening scene, and covers the change to the campus. Its root, the parent
/// of the group's object, must survive the scene load.
class LoadingScreen : public Component {
public:
    Ref<Text> loadingText;
    Ref<CanvasGroup> canvasGroup;

    void LoadGame();
    void QuitGame();

private:
    void OnStart() override;
    Routine Load();
    Routine Fade(float from, float to);

    RoutineHandle loading;
};

/// Loads a scene when a button or an event asks for it.
class LoadScene : public Component {
public:
    int sceneIndex = 0;

    void LoadTheScene() { Service<Scene>().Load(sceneIndex); }
};

}  // namespace qs
