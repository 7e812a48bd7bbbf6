/*
 * Plays a parsed script into the devices of an input system, frame by frame. Each Step call
 * releases the taps of the call before, runs the repeats that are due, then advances through the
 * script until a step is not yet due or a wait holds it. Apply turns one step into device setter
 * calls and Where finds the point for a pointer step. The release and repeat lists point into the
 * player's own script, so its steps must not change while it lives.
 */
#include "engine/input/InputScriptPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace Velmora::Input {

using ScriptStep = InputScriptStep;

InputScriptPlayer::InputScriptPlayer(InputSystem& system, InputScript script, ElementLocator locator)
    : _system(system), _script(std::move(script)), _locator(std::move(locator)) {}

InputScriptPlayer::~InputScriptPlayer() = default;

Gamepad& InputScriptPlayer::Pad() {
    if (!_pad) _pad = std::make_unique<VirtualGamepad>(_system, "Scripted gamepad");
    return _pad->Device();
}

// An explicit position wins, then the pointer's present place if the step names no element, then
// the element's centre. Nullopt means the element was not found, and Apply then skips the step.
std::optional<float2> InputScriptPlayer::Where(const ScriptStep& step) {
    if (step.Position) return step.Position;
    if (step.Element.empty()) {
        if (step.On == ScriptStep::Device::Mouse) return _system.GetMouse().Position();
        // A finger with no slot has no place yet, so a touch without a position starts at (0, 0),
        // the top left corner.
        const auto slot = _system.GetTouchscreen().SlotOf(step.Finger);
        return slot ? _system.GetTouchscreen().Touches()[size_t(*slot)].Position : float2(0.0f);
    }
    const auto element = _locator ? _locator(step.Element) : std::nullopt;
    if (element) return element->Centre;
    // The insert succeeds only once for a line, which limits the warning to one. Step puts the
    // lines of repeating steps in beforehand to silence them.
    if (_warned.insert(step.Line).second)
        Log::Warn("input script '{}' line {}: no interface element '{}'; the step is skipped", _script.Name(), step.Line, step.Element);
    return std::nullopt;
}

bool InputScriptPlayer::Apply(const ScriptStep& step, bool release) {
    // True for Down and for the first half of a Tap. The second half is the same step applied
    // again with release set, which makes this false.
    const bool down = !release && (step.Do == ScriptStep::Action::Down || step.Do == ScriptStep::Action::Tap);
    switch (step.On) {
        case ScriptStep::Device::Key: _system.GetKeyboard().SetKey(step.Key, down); return true;
        case ScriptStep::Device::PadButton: Pad().SetButton(step.Button, down); return true;
        case ScriptStep::Device::PadStick: Pad().SetStick(step.Right ? GamepadStick::Right : GamepadStick::Left, step.Value); return true;
        case ScriptStep::Device::PadTrigger: Pad().SetTrigger(step.Right ? GamepadTrigger::Right : GamepadTrigger::Left, step.Value.x); return true;
        case ScriptStep::Device::Mouse: {
            // A release stays at the current position instead of looking the element up again: the
            // tap may have closed it, and a failed lookup would leave the button held.
            const auto where = release ? std::optional(_system.GetMouse().Position()) : Where(step);
            if (!where) return false;
            // The pointer moves before the button changes, so the press is reported at the new
            // place.
            _system.GetMouse().SetPosition(*where);
            if (step.Do != ScriptStep::Action::Move) _system.GetMouse().SetButton(MouseButton::Left, down);
            return true;
        }
        case ScriptStep::Device::Touch: {
            Touchscreen& touch = _system.GetTouchscreen();
            if (release || step.Do == ScriptStep::Action::Up) {
                // An explicit "up" with a place moves the finger there before lifting it; the
                // release of a tap lifts it where it is.
                if (!release && (step.Position || !step.Element.empty())) {
                    const auto where = Where(step);
                    if (!where) return false;
                    touch.Move(step.Finger, *where);
                }
                touch.Release(step.Finger);
                return true;
            }
            const auto where = Where(step);
            if (!where) return false;
            if (step.Do == ScriptStep::Action::Move) touch.Move(step.Finger, *where);
            else touch.Press(step.Finger, *where);
            return true;
        }
        case ScriptStep::Device::Wait: return true;
    }
    return true;
}

void InputScriptPlayer::Step(double now) {
    // The exchange empties the list first, so taps queued further down wait for the next call.
    // Releasing before anything is pressed lets the same key be tapped again in this frame.
    for (const ScriptStep* step : std::exchange(_releases, {})) Apply(*step, true);

    // Next advances by whole periods to a time after now. With Next 2.0, a period of 0.5 and now
    // 3.2, floor(1.2 / 0.5) + 1 = 3 periods bring it to 3.5, with one run instead of three.
    for (Repeat& repeat : _repeats) {
        if (now < repeat.Next) continue;
        if (Apply(*repeat.Line, false) && repeat.Line->Do == ScriptStep::Action::Tap) _releases.push_back(repeat.Line);
        // Periods a long frame swallowed are dropped, not made up in a burst.
        repeat.Next += *repeat.Line->Every * std::max(1.0, std::floor((now - repeat.Next) / *repeat.Line->Every) + 1.0);
    }

    // Several steps can run in one call, but the first one not ready ends it, even if a later one
    // has an earlier time.
    while (_next < _script.Steps().size()) {
        const ScriptStep& step = _script.Steps()[_next];
        const double due = step.Relative ? _previous + step.When : step.When;
        // The small tolerance keeps a rounding error in now from delaying a step by a whole frame.
        if (now + 1e-9 < due) return;
        if (step.On == ScriptStep::Device::Wait) {
            const auto element = _locator ? _locator(step.Element) : std::nullopt;
            // Returning without advancing _next asks for the same element again on the next call.
            if (!element || !element->TakesInput) return;
            Log::Get().debug("input script '{}' line {} at {:.2f} s: {} is ready", _script.Name(), step.Line, now, step.Element);
            // A wait ends when the element is ready, so relative times count from now and not from
            // the time the wait was due.
            _previous = now;
        } else {
            // Using the due time and not now keeps late frames from adding up over a chain of
            // relative steps. The max stops an earlier absolute time from moving the clock back:
            // after a wait that ended at 9, a step at 5 leaves 9, and a following +1 is due at 10.
            _previous = std::max(due, _previous);
            if (step.Every) {
                // A repeated step's element may come and go (a panel, a scene): when it is
                // missing the step just waits for its next time, unwarned.
                _warned.insert(step.Line);
                // The loop over the repeats has already run in this call, so the first run is made
                // here and Next is set one period after the due time.
                _repeats.push_back({&step, due});
                Repeat& repeat = _repeats.back();
                if (Apply(step, false) && step.Do == ScriptStep::Action::Tap) _releases.push_back(&step);
                repeat.Next = due + *step.Every;
            } else {
                Log::Get().debug("input script '{}' line {} at {:.2f} s: {}", _script.Name(), step.Line, now, step.Text);
                if (Apply(step, false) && step.Do == ScriptStep::Action::Tap) _releases.push_back(&step);
            }
        }
        // A step skipped for a missing element is passed too and is not tried again.
        ++_next;
    }
}

}  // namespace Velmora::Input
