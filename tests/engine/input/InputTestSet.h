// A small action set for the input tests, built from JSON text: a Value "Move" (left stick and a
// WASD/arrows composite), a Button "Fire" (space, south button, right trigger), a PassThrough
// "Point" (mouse position and every touch) and a PassThrough "Click", in two schemes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace Velmora::Tests::InputSupport {

// A binding belongs to a scheme when its "groups" text equals the scheme's "bindingGroup", so the
// two must be changed together. In the WASD composite each direction is listed twice, once for the
// letter and once for the arrow, so either key can drive it. The star in "touch*" lets one binding
// cover the touches without naming each slot. Tests compare notices against the action names, so
// renaming "Fire" here breaks their expected strings.
inline const char* TestSetJson = R"({
  "name": "TestActions",
  "maps": [
    { "name": "Player",
      "actions": [
        { "name": "Move", "type": "Value", "valueType": "Vector2", "initialStateCheck": true },
        { "name": "Fire", "type": "Button", "valueType": "Button" } ],
      "bindings": [
        { "action": "Move", "path": "<Gamepad>/leftStick", "groups": "Gamepad" },
        { "action": "Move", "name": "WASD", "composite": "2DVector", "groups": "Keyboard&Mouse",
          "parts": [ { "part": "up", "path": "<Keyboard>/w" }, { "part": "up", "path": "<Keyboard>/upArrow" },
                     { "part": "down", "path": "<Keyboard>/s" }, { "part": "down", "path": "<Keyboard>/downArrow" },
                     { "part": "left", "path": "<Keyboard>/a" }, { "part": "left", "path": "<Keyboard>/leftArrow" },
                     { "part": "right", "path": "<Keyboard>/d" }, { "part": "right", "path": "<Keyboard>/rightArrow" } ] },
        { "action": "Fire", "path": "<Keyboard>/space", "groups": "Keyboard&Mouse" },
        { "action": "Fire", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad" },
        { "action": "Fire", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad" } ] },
    { "name": "UI",
      "actions": [
        { "name": "Point", "type": "PassThrough", "valueType": "Vector2", "initialStateCheck": true },
        { "name": "Click", "type": "PassThrough", "valueType": "Button" } ],
      "bindings": [
        { "action": "Point", "path": "<Mouse>/position", "groups": "Keyboard&Mouse" },
        { "action": "Point", "path": "<Touchscreen>/touch*/position", "groups": "Touch" },
        { "action": "Click", "path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse" },
        { "action": "Click", "path": "<Touchscreen>/touch*/press", "groups": "Touch" } ] } ],
  "controlSchemes": [
    { "name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse",
      "devices": [ { "path": "<Keyboard>" }, { "path": "<Mouse>" } ] },
    { "name": "Gamepad", "bindingGroup": "Gamepad", "devices": [ { "path": "<Gamepad>" } ] },
    { "name": "Touch", "bindingGroup": "Touch", "devices": [ { "path": "<Touchscreen>" } ] } ]
})";

// The caller owns the set. Tests declare it after the input system it is parsed for, so it is
// destroyed first.
inline std::unique_ptr<Input::InputActionAsset> MakeTestSet(Input::InputSystem& system) {
    return Input::InputActionAsset::Parse(TestSetJson, "Input/TestActions.json", system);
}

// Writes "<action> <phase> <x>,<y>" for each notice of the actions it watches.
class NoticeLog {
public:
    // One handler is added to three events of the action, and Note tells them apart by the phase
    // in the context. The handler captures this, so the log must stay alive and at the same
    // address for as long as a watched action can raise a notice. Watching the same action twice
    // would add the handler again.
    void Watch(Input::InputAction& action) {
        using Handler = Core::Delegate<void(const Input::InputCallbackContext&)>;
        const Handler handler = Handler::FromCallable([this](const Input::InputCallbackContext& context) { Note(context); });
        action.Started.Add(handler);
        action.Performed.Add(handler);
        action.Cancelled.Add(handler);
    }
    // Hands over the lines and leaves the log empty, so a second call returns only what came since
    // the first.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    void Note(const Input::InputCallbackContext& context) {
        // Indexed by the numeric value of the phase, so the order must match the phase enum, and a
        // phase added there needs a word here.
        static const char* phases[] = {"waiting", "started", "performed", "cancelled"};
        char value[64];
        // Three significant digits keep the expected strings short: 1.0 prints as "1" and 0.70711
        // as "0.707". Two such numbers and a comma fit well within the buffer. A button has its
        // value in x and leaves y at 0, hence "1,0".
        std::snprintf(value, sizeof value, "%.3g,%.3g", double(context.Value.x), double(context.Value.y));
        _lines.push_back(context.Action->Name() + " " + phases[int(context.Phase)] + " " + value);
    }
    std::vector<std::string> _lines;
};

}  // namespace Velmora::Tests::InputSupport
