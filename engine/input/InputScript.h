// An input script: timed input that a run replays as a person would give it, through the input
// system's devices (the keyboard, a virtual gamepad, the mouse and the touch screen), so actions,
// the joystick and the interface's event system see it exactly as real input. The format is one
// step a line, "#" starting a comment:
//
//   <when> <what>
//   when    12.5        seconds after the run began, real time (a headless run: frames / fps)
//           +0.5        seconds after the previous step ran
//   what    key down|up|tap <key>                    keys by binding name: w, enter, upArrow, space
//           pad down|up|tap <button>                 buttonSouth, buttonEast, dpad/left, start, ...
//           pad stick left|right <x> <y>             -1..1, y up
//           pad trigger left|right <value>           0..1
//           mouse down|up|tap|move [<where>]         the left button
//           touch <finger> down|up|tap|move [<where>]
//           wait <@element>                          until the element would take a tap
//           every <seconds> <what>                   from <when> on, again every <seconds> while
//                                                    the run lasts (not with wait or every)
//   where   <x> <y>        window pixels from the top left
//           @<path>        the centre of the interface element at that object path
//
// "tap" presses at once and releases at the next frame, so the press is seen on its own frame.
// Steps run in file order: a step waits for its time, and a wait holds every step after it until
// its element takes input; a relative time then counts from the end of the wait.
//
//   2     mouse tap 640 400
//   +0    wait @SkillCanvas/SkillPanel/Slots/Slot1
//   +0.2  key tap enter
//   0     every 0.5 pad tap buttonSouth
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputScriptStep.h"

namespace Velmora::Input {

class InputScript {
public:
    // Throws std::invalid_argument naming the script (`name`), the line and what is wrong.
    static InputScript Parse(const std::string& text, const std::string& name);
    // Reads and parses a file; a file that cannot be read throws std::invalid_argument too.
    static InputScript Load(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    const std::vector<InputScriptStep>& Steps() const { return _steps; }

private:
    std::string _name;
    std::vector<InputScriptStep> _steps;
};

}  // namespace Velmora::Input
