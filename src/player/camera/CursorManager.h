/*
 * Maps each kind of interaction to a pointer picture and remembers the kind on show. The named
 * methods all go through CursorCustom, which skips a kind that is already shown, so they can be
 * called at every step.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/Record.h"
#include "engine/render/Texture.h"

namespace qs {

/// What a click would do.
enum class CursorInteractionTypes : std::int32_t { Default, Pointer, Grab, Search, Found, Talk, Drive };
// The order matters: CursorCustom uses the value as an index into its table of pictures, so a new
// kind needs its picture at the same place there.
QS_ENUM(CursorInteractionTypes, Default, Pointer, Grab, Search, Found, Talk, Drive)

/// Shows the pointer's picture for each kind of interaction.
class CursorManager : public Component {
public:
    static inline PeerLocal<Ref<CursorManager>> instance;

    TexturePtr cursorDefault;
    TexturePtr cursorPointer;
    TexturePtr cursorGrab;
    TexturePtr cursorSearch;
    TexturePtr cursorFound;
    TexturePtr cursorTalk;
    TexturePtr cursorDrive;
    // Starts as Default, so CursorDefault does nothing until another kind has been shown.
    CursorInteractionTypes cursorIndex = CursorInteractionTypes::Default;

    void CursorDefault() { CursorCustom(CursorInteractionTypes::Default); }
    void CursorPointer() { CursorCustom(CursorInteractionTypes::Pointer); }
    void CursorGrab() { CursorCustom(CursorInteractionTypes::Grab); }
    void CursorSearch() { CursorCustom(CursorInteractionTypes::Search); }
    void CursorFound() { CursorCustom(CursorInteractionTypes::Found); }
    void CursorTalk() { CursorCustom(CursorInteractionTypes::Talk); }
    void CursorDrive() { CursorCustom(CursorInteractionTypes::Drive); }
    /// A kind that does not exist changes nothing.
    void CursorCustom(CursorInteractionTypes kind);

private:
    void OnCreate() override { instance = this; }
};

}  // namespace qs
