/*
 * Builds the avatar's input from an embedded text and offers it as three typed maps, General, Menu
 * and Chat, each of whose actions is a named reference. Everything lives in one heap-allocated set
 * that the accessors reach through Live(), which throws once the set is gone. Callers either join
 * an action's phases directly or hand a map one receiver for all its actions. Actions must be
 * enabled, singly, by map or all at once, before they report anything.
 */
#pragma once

#include "engine/input/InputActionAsset.h"

namespace qs {

/// All input of the avatar, as named actions: `input.General().Jump.OnPerformed.Join(...)`.
/// Every action starts disabled.
class InputController {
public:
    // A receiver implements every method here and must derive from Object as well, since Forward
    // casts across to it at run time.
    struct IGeneralActions {
        virtual ~IGeneralActions() = default;
        virtual void OnMove(const InputContext& context) = 0;
        virtual void OnLook(const InputContext& context) = 0;
        virtual void OnLookAxis(const InputContext& context) = 0;
        virtual void OnZoom(const InputContext& context) = 0;
        virtual void OnChat(const InputContext& context) = 0;
        virtual void OnOrbit(const InputContext& context) = 0;
        virtual void OnMousePosition(const InputContext& context) = 0;
        virtual void OnMoveAxis(const InputContext& context) = 0;
        virtual void OnJump(const InputContext& context) = 0;
        virtual void OnChangeCamera(const InputContext& context) = 0;
        virtual void OnGamepadActive(const InputContext& context) = 0;
        virtual void OnGamepadDirectInteract(const InputContext& context) = 0;
        virtual void OnGamepadVirtualMouse(const InputContext& context) = 0;
        virtual void OnDriving(const InputContext& context) = 0;
    };

    struct IMenuActions {
        virtual ~IMenuActions() = default;
        virtual void OnPause(const InputContext& context) = 0;
        virtual void OnPlay(const InputContext& context) = 0;
    };

    struct IChatActions {
        virtual ~IChatActions() = default;
        virtual void OnCancel(const InputContext& context) = 0;
        virtual void OnSend(const InputContext& context) = 0;
    };

    /// What the three maps have in common.
    class MapActions {
    public:
        explicit MapActions(InputActionMap& map) : map_(map) {}

        InputActionMap& Get() const { return map_; }
        operator InputActionMap&() const { return map_; }
        void Enable() { map_.Enable(); }
        void Disable() { map_.Disable(); }
        bool IsEnabled() const { return map_.IsEnabled(); }

    protected:
        // Ends the span that the present receiver's joins are tied to and starts another for the
        // next one. Nobody has to leave each action by hand.
        void ForgetReceiver() { receiverSpan_.Restart(); }

        /// Sends all three phases to a receiver, which must be an Object too.
        template <class Receiver>
        void Forward(InputAction& action, Receiver& receiver, void (Receiver::*method)(const InputContext&));

    private:
        // Points into the asset, so a map wrapper must not outlive the Set that holds both.
        InputActionMap& map_;
        Lifetime receiverSpan_;
    };

    struct GeneralActions : MapActions {
        using MapActions::MapActions;
        void SetCallbacks(IGeneralActions* receiver);

        // Looked up once, when the map is built; the base class is ready by then, so Get() works
        // here. The string must match a name in the asset text, because a wrong one throws and the
        // controller is then never constructed. Renaming an action means changing both places.
        InputAction& Move = Get().Action("Move");
        InputAction& Look = Get().Action("Look");
        InputAction& LookAxis = Get().Action("LookAxis");
        InputAction& Zoom = Get().Action("Zoom");
        InputAction& Chat = Get().Action("Chat");
        InputAction& Orbit = Get().Action("Orbit");
        InputAction& MousePosition = Get().Action("MousePosition");
        InputAction& MoveAxis = Get().Action("MoveAxis");
        InputAction& Jump = Get().Action("Jump");
        InputAction& ChangeCamera = Get().Action("ChangeCamera");
        InputAction& GamepadActive = Get().Action("GamepadActive");
        InputAction& GamepadDirectInteract = Get().Action("GamepadDirectInteract");
        InputAction& GamepadVirtualMouse = Get().Action("GamepadVirtualMouse");
        InputAction& Driving = Get().Action("Driving");
    };

    struct MenuActions : MapActions {
        using MapActions::MapActions;
        void SetCallbacks(IMenuActions* receiver);

        InputAction& Pause = Get().Action("Pause");
        InputAction& Play = Get().Action("Play");
    };

    struct ChatActions : MapActions {
        using MapActions::MapActions;
        void SetCallbacks(IChatActions* receiver);

        InputAction& Cancel = Get().Action("Cancel");
        InputAction& Send = Get().Action("Send");
    };

    InputController();

    // These accessors are const but hand out mutable parts, as the constness of the controller
    // does not reach through its pointer. The references dangle after Dispose(), so fetch them
    // again rather than keeping them.
    InputActionAsset& Asset() const { return Live().asset; }
    GeneralActions& General() const { return Live().general; }
    MenuActions& Menu() const { return Live().menu; }
    ChatActions& Chat() const { return Live().chat; }

    const std::vector<InputControlScheme>& ControlSchemes() const { return Asset().ControlSchemes(); }
    // Scheme names come from the asset text too. Its binding group is what SetBindingMask takes,
    // not the scheme itself.
    const InputControlScheme& DrivingScheme() const { return Asset().Scheme("Driving"); }
    const InputControlScheme& GeneralScheme() const { return Asset().Scheme("General"); }

    /// A scheme's binding group; with none, every binding counts.
    const std::optional<std::string>& BindingMask() const { return Asset().Filter().mask; }
    // Leaves the device filter as it is. Pass nullopt to lift the mask.
    void SetBindingMask(std::optional<std::string> group);

    const std::optional<std::vector<std::string>>& Devices() const { return Asset().Filter().devices; }
    // Leaves the binding mask as it is.
    void SetDevices(std::optional<std::vector<std::string>> devices);

    std::vector<Ref<InputAction>> Actions() const { return Asset().Actions(); }
    bool Contains(const InputAction& action) const;

    // Switches on all three maps together, although they share keys: Space is both Jump and Play,
    // Enter both Chat and Send, Escape both Pause and Cancel. Enable single maps where only one
    // meaning is wanted.
    void Enable() { Asset().Enable(); }
    void Disable() { Asset().Disable(); }

    /// Destroys the actions without cancelling them. Any later use throws.
    void Dispose() { set_.reset(); }

private:
    static const std::string_view assetText;

    struct Set {
        // Must stay the first member: members are built in order of declaration and destroyed in
        // reverse, and the three maps below refer into this asset.
        InputActionAsset asset{assetText};
        GeneralActions general{asset.Map("General")};
        MenuActions menu{asset.Map("Menu")};
        ChatActions chat{asset.Map("Chat")};
    };

    Set& Live() const;

    // Null after Dispose(). Being on the heap, the set keeps its address, and so its inner
    // references, if the controller is moved.
    std::unique_ptr<Set> set_;
};

}  // namespace qs
