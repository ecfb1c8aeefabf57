#pragma once

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"

namespace qs {

class Canvas;

/// A plain pause overlay, from which the player goes on or leaves the server. It sits on its own canvas.
class UIPauseMenu : public Component {
public:
    static inline PeerLocal<Ref<UIPauseMenu>> instance;
    static inline PeerLocal<bool> isPaused;

    Ref<Canvas> canvasOptions;  ///< Its object carries the UISettings.
    Ref<Canvas> canvasMenu;

    void TogglePause() { SetPaused(!isPaused); }
    void SetPaused(bool paused);
    void Exit();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace qs
