#pragma once

#include "engine/core/Component.h"

namespace qs {

class SkinnedMeshRenderer;

/// Which kind of model an NPC's template has.
class NPCProfile : public Component {
public:
    enum class NPCType {
        Tobble,     ///< The figure that players have, dressed from the NPC's profile.
        CustomNPC,  ///< A model that animates itself.
    };

    Ref<SkinnedMeshRenderer> _mesh;
    NPCType _npcType = NPCType::Tobble;
};

}  // namespace qs
