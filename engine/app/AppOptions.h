// Command-line options of the game executable.
//   (none)                a window on the "Game" scene until it is closed
//   --headless            no window; fixed frame time
//   --frames N            stop after N frames (headless runs default to 300)
//   --screenshot FILE     write the last frame drawn to FILE as PNG (headless: drawn offscreen)
//   --scene NAME          the scene to start in (default "Game")
//   --fps N               target frames per second; holds whatever the game's scripts ask for
//                         (without it the game's own rate, else App::Application's default)
//   --log-level LEVEL     trace, debug, info, warn, error or off
//   --prefs PATH          the preference store file (else $VELMORA_PREFS, else the user's data folder)
//   --input-script FILE   replay the timed input in FILE (keys, gamepad, mouse, touch; see
//                         engine/input/InputScript.h and docs/input-scripts.md)
//   --seed N              bake with seeds drawn from N (0 to 4294967295), so that a run can be
//                         repeated exactly; without it every run gets fresh seeds
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::App {

struct AppOptions {
    bool Headless = false;
    std::optional<int> Frames;
    std::string Scene;
    std::optional<int> TargetFps;  // given on the command line
    std::string LogLevel = "info";
    std::string PrefsPath;
    std::string Screenshot;
    std::string InputScript;
    std::optional<uint32_t> Seed;

    // Throws std::invalid_argument naming the option that is wrong.
    static AppOptions Parse(const std::vector<std::string>& args);
    static AppOptions Parse(int argc, char** argv);
};

}  // namespace Velmora::App
