// Replays an input script (InputScript.h) into an input system: call Step once a frame with the
// run's real time, after the frame's events were taken and before anything reads the devices.
// Keys go to the keyboard, pad steps to a virtual gamepad the player adds on its first pad step
// (and removes when it goes), mouse steps to the mouse and touch steps to the touch screen, so
// every reader of input sees them as it would a person's.
//
// Where a pointer step names an element, the locator gives its centre and whether it would take a
// tap now; a wait holds the script until it would. A step whose element the locator does not find
// is skipped with a warning (once per line); a wait for one keeps waiting.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/VirtualGamepad.h"

namespace Velmora::Input {

class InputSystem;

struct ScriptElement {
    float2 Centre{0.0f};  // window pixels
    bool TakesInput = false;
};

class InputScriptPlayer {
public:
    using ElementLocator = std::function<std::optional<ScriptElement>(std::string_view path)>;

    InputScriptPlayer(InputSystem& system, InputScript script, ElementLocator locator);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // Runs what is due by `now` (seconds since the run began, real time): the releases of last
    // frame's taps, the repeating steps, then the script's steps in order.
    void Step(double now);
    // Every step has run (repeating ones keep going).
    bool Finished() const { return _next >= _script.Steps().size(); }
    const InputScript& Script() const { return _script; }

private:
    struct Repeat {
        const InputScriptStep* Line;
        double Next;
    };

    // False when the step could not run (its element is missing).
    bool Apply(const InputScriptStep& step, bool release);
    std::optional<float2> Where(const InputScriptStep& step);
    Gamepad& Pad();

    InputSystem& _system;
    InputScript _script;
    ElementLocator _locator;
    std::unique_ptr<VirtualGamepad> _pad;
    size_t _next = 0;
    double _previous = 0.0;  // when the last step ran
    std::vector<Repeat> _repeats;
    std::vector<const InputScriptStep*> _releases;  // taps to release at the next frame
    std::set<int> _warned;
};

}  // namespace Velmora::Input
