// Command-line options of the game executable; `velmora --help` lists them (HelpText).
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
    bool Help = false;  // print HelpText and do nothing else

    // Throws std::invalid_argument naming the option that is wrong.
    static AppOptions Parse(const std::vector<std::string>& args);
    static AppOptions Parse(int argc, char** argv);
    // One line per option, for --help.
    static std::string HelpText();
};

}  // namespace Velmora::App
