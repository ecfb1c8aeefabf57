#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace qs {

class Canvas;
class ScrollView;
class Text;

/// Shows the latest log lines over the game while it is enabled. Its button or the ` key folds it away.
class DebugConsole final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void BuildPanel(SceneObject& root);
    void Record(LogLevel level, const std::string& line);
    void Fold();

    std::deque<std::string> lines_;  ///< As markup.
    bool observing_ = false;
    bool stale_ = false;
    Ref<SceneObject> screen_;
    Ref<Canvas> panel_;
    Ref<ScrollView> scroll_;
    Ref<Text> text_;
};

}  // namespace qs
