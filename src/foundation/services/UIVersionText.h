#pragma once

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

namespace qs {

/// Writes the program's version into the text on its object.
class UIVersionText : public Component {
    void OnStart() override { object().Get<Text>().text = "v. " + Application::version.Get(); }
};

}  // namespace qs
