/*
 * Holds the text from which each input controller builds its asset: three maps with their actions
 * and bindings, and two control schemes. The controller's header looks the maps, actions and
 * schemes up by the names written here, so a name must change in both places. A binding belongs to
 * the action it names, and an action may have several, one for each device or key. The groups on a
 * binding tie it to the Driving or General scheme, which is how one stick or key gets another
 * meaning at the wheel.
 */
#include "player/input/InputController.h"

namespace qs {

// The delimiter json is needed because the processors contain a bracket followed by a quote, which
// would end a plain raw string. Composite parts name only their action, so they must stay right
// behind their composite. Masks regroup the controls: under General, A and D are the left and
// right of MoveAxis; under Driving they belong to LookAxis and Driving. A left stick at (0.6, 0.8)
// gives MoveAxis (0.6, 0.8) under General, but (0, 0.8) under Driving, where LookAxis gets (1.2,
// 0). Without a mask, both groups count at once.
const std::string_view InputController::assetText = R"json({
"name": "InputController",
"maps": [
  {
    "name": "General",
    "actions": [
      {"name": "Move", "type": "Button", "expectedControlType": "Button"},
      {"name": "Look", "type": "PassThrough", "expectedControlType": "Vector2"},
      {"name": "LookAxis", "type": "Value", "expectedControlType": "Vector2"},
      {"name": "Zoom", "type": "PassThrough"},
      {"name": "Chat", "type": "Button", "expectedControlType": "Button"},
      {"name": "Orbit", "type": "Button", "expectedControlType": "Button"},
      {"name": "MousePosition", "type": "PassThrough", "expectedControlType": "Vector2"},
      {"name": "MoveAxis", "type": "Value", "expectedControlType": "Vector2"},
      {"name": "Jump", "type": "Button", "expectedControlType": "Button"},
      {"name": "ChangeCamera", "type": "Button", "expectedControlType": "Button"},
      {"name": "GamepadActive", "type": "Value"},
      {"name": "GamepadDirectInteract", "type": "Button", "expectedControlType": "Button"},
      {"name": "GamepadVirtualMouse", "type": "Button", "expectedControlType": "Button"},
      {"name": "Driving", "type": "Button", "expectedControlType": "Button"}
    ],
    "bindings": [
      {"action": "Move", "path": "<Mouse>/leftButton"},
      {"action": "Move", "path": "<Touchscreen>/primaryTouch/tap"},
      {"action": "Move", "path": "<XRController>{RightHand}/triggerPressed"},
      {"action": "Move", "path": "<XRController>{LeftHand}/triggerPressed"},
      {"action": "Look", "path": "<Mouse>/delta"},
      {"action": "Look", "path": "<Touchscreen>/delta"},
      {"action": "Zoom", "path": "<Mouse>/scroll/y", "processors": "Clamp(min=-1,max=1)"},
      {"action": "Chat", "path": "<Keyboard>/enter"},
      {"action": "Orbit", "path": "<Mouse>/rightButton"},
      {"action": "Orbit", "path": "<Touchscreen>/primaryTouch/press"},
      {"action": "MousePosition", "path": "<Mouse>/position"},
      {"action": "MousePosition", "path": "<Touchscreen>/primaryTouch/position"},
      {"action": "MoveAxis", "path": "<Gamepad>/leftStick", "groups": "General",
       "processors": "StickDeadzone(min=0.1,max=1)"},
      {"action": "MoveAxis", "path": "<Gamepad>/leftStick", "groups": "Driving",
       "processors": "StickDeadzone(min=0.1,max=1),ScaleVector2(x=0)"},
      {"action": "MoveAxis", "path": "2DVector", "name": "2D Vector", "isComposite": true},
      {"action": "MoveAxis", "path": "<Keyboard>/w", "name": "up", "isPartOfComposite": true},
      {"action": "MoveAxis", "path": "<Keyboard>/s", "name": "down", "isPartOfComposite": true},
      {"action": "MoveAxis", "path": "<Keyboard>/a", "groups": "General", "name": "left",
       "isPartOfComposite": true},
      {"action": "MoveAxis", "path": "<Keyboard>/d", "groups": "General", "name": "right",
       "isPartOfComposite": true},
      {"action": "Jump", "path": "<Keyboard>/space"},
      {"action": "Jump", "path": "<Gamepad>/buttonEast"},
      {"action": "Jump", "path": "<Touchscreen>/touch2/tap"},
      {"action": "ChangeCamera", "path": "<Keyboard>/tab"},
      {"action": "LookAxis", "path": "<GamePad>/rightStick", "groups": "General",
       "processors": "StickDeadzone(min=0.1,max=1),ScaleVector2(x=2.5,y=2.5)"},
      {"action": "LookAxis", "path": "2DVector", "processors": "ScaleVector2(x=2,y=2)",
       "name": "DrivingLook", "isComposite": true},
      {"action": "LookAxis", "path": "", "name": "up", "isPartOfComposite": true},
      {"action": "LookAxis", "path": "", "name": "down", "isPartOfComposite": true},
      {"action": "LookAxis", "path": "<Keyboard>/a", "groups": "Driving", "name": "left",
       "isPartOfComposite": true},
      {"action": "LookAxis", "path": "<Keyboard>/d", "groups": "Driving", "name": "right",
       "isPartOfComposite": true},
      {"action": "LookAxis", "path": "<Gamepad>/leftStick", "groups": "Driving",
       "processors": "ScaleVector2(x=2,y=0)"},
      {"action": "GamepadActive", "path": "<Gamepad>/leftStick"},
      {"action": "GamepadActive", "path": "<Gamepad>/rightStick"},
      {"action": "GamepadActive", "path": "<Gamepad>/leftShoulder"},
      {"action": "GamepadActive", "path": "<Gamepad>/leftTrigger"},
      {"action": "GamepadActive", "path": "<Gamepad>/rightShoulder"},
      {"action": "GamepadActive", "path": "<Gamepad>/rightTrigger"},
      {"action": "GamepadActive", "path": "<Gamepad>/select"},
      {"action": "GamepadActive", "path": "<Gamepad>/start"},
      {"action": "GamepadActive", "path": "<Gamepad>/buttonEast"},
      {"action": "GamepadActive", "path": "<Gamepad>/buttonNorth"},
      {"action": "GamepadActive", "path": "<Gamepad>/buttonSouth"},
      {"action": "GamepadActive", "path": "<Gamepad>/buttonWest"},
      {"action": "GamepadDirectInteract", "path": "<Gamepad>/buttonSouth"},
      {"action": "GamepadVirtualMouse", "path": "<Gamepad>/leftShoulder"},
      {"action": "Driving", "path": "2DVector", "name": "2D Vector", "isComposite": true},
      {"action": "Driving", "path": "<Keyboard>/w", "groups": "Driving", "name": "up",
       "isPartOfComposite": true},
      {"action": "Driving", "path": "<Keyboard>/s", "groups": "Driving", "name": "down",
       "isPartOfComposite": true},
      {"action": "Driving", "path": "<Keyboard>/a", "groups": "Driving", "name": "left",
       "isPartOfComposite": true},
      {"action": "Driving", "path": "<Keyboard>/d", "groups": "Driving", "name": "right",
       "isPartOfComposite": true},
      {"action": "Driving", "path": "<GamePad>/leftStick", "groups": "Driving"}
    ]
  },
  {
    "name": "Menu",
    "actions": [
      {"name": "Pause", "type": "Button", "expectedControlType": "Button"},
      {"name": "Play", "type": "Button", "expectedControlType": "Button"}
    ],
    "bindings": [
      {"action": "Pause", "path": "<Keyboard>/escape"},
      {"action": "Play", "path": "<Keyboard>/space"}
    ]
  },
  {
    "name": "Chat",
    "actions": [
      {"name": "Cancel", "type": "Button", "expectedControlType": "Button"},
      {"name": "Send", "type": "Button", "expectedControlType": "Button"}
    ],
    "bindings": [
      {"action": "Cancel", "path": "<Keyboard>/escape"},
      {"action": "Send", "path": "<Keyboard>/enter"}
    ]
  }
],
"controlSchemes": [
  {"name": "Driving", "bindingGroup": "Driving"},
  {"name": "General", "bindingGroup": "General"}
]
})json";

}  // namespace qs
