#pragma once

#include <deque>

#include "foundation/util/Singleton.h"

namespace qs {

class CanvasGroup;
class Text;

/// The toast through which every refusal is shown, one at a time and for as long as it takes to read.
class UIErrorDisplay : public Singleton<UIErrorDisplay> {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> errorText;

    /// A repeat of the message on show is dropped.
    void ShowError(const std::string& error);

private:
    void Present();
    void Hold();
    void Finish();

    std::deque<std::string> errorbackLog;  ///< The one on show comes first.
};

}  // namespace qs
