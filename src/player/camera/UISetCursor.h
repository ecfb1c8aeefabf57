#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace qs {

/// Shows the pointing hand while the pointer is over its screen element.
class UISetCursor : public Component {
public:
    void OnPointerEnterDelegate(const PointerEvent& data);
    void OnPointerExitDelegate(const PointerEvent& data);

private:
    void OnStart() override;
};

}  // namespace qs
