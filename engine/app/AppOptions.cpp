/*
 * Turns the command line into an AppOptions value in one pass from left to right, where a repeated
 * option keeps its last value. Parse matches each argument against a chain of names and hands
 * number texts to strict helpers; an unknown option or a bad value ends the parse with
 * std::invalid_argument. The help text comes from a table of its own.
 */
#include "engine/app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Velmora::App {

namespace {

// from_chars takes no leading space or plus sign and reports overflow; the end check rejects
// trailing text, so "30fps", which reads as 30 and stops at the f, throws.
int ParseCount(const std::string& option, const std::string& text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum)
        throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(minimum) + ", not '" + text + "'");
    return value;
}

// Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" throws instead of
// wrapping round to 4294967295.
uint32_t ParseSeed(const std::string& option, const std::string& text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + " needs a whole number from 0 to 4294967295, not '" + text + "'");
    return value;
}

struct OptionHelp {
    const char* Usage;
    const char* Meaning;
};

// Only HelpText reads this table: an option added here must also be added to the chain in Parse,
// and the other way round.
constexpr OptionHelp Options[] = {
    {"--help", "print these options and exit"},
    {"--headless", "no window: frames of fixed length, drawn only for --screenshot"},
    {"--frames N", "stop after N frames (headless runs default to 300)"},
    {"--scene NAME", "the scene to start in (default \"Menu\"; \"Game\" starts a fight at once)"},
    {"--screenshot FILE", "write the last frame to FILE as PNG"},
    {"--fps N", "frames per second, over what the game asks for (the game asks for 30)"},
    {"--log-level LEVEL", "trace, debug, info, warn, error or off (default info)"},
    {"--prefs PATH", "the preference store file (else $VELMORA_PREFS, else the user's data folder)"},
    {"--input-script FILE", "replay the timed input in FILE (see docs/input-scripts.md)"},
    {"--seed N", "draw every seed from N (0 to 4294967295) so the run can be repeated exactly"},
};

}  // namespace

std::string AppOptions::HelpText() {
    std::string text = "usage: velmora [options]\n";
    for (const OptionHelp& option : Options) {
        std::string usage = option.Usage;
        // Usages are padded to 22 characters so the meanings line up: "--help" grows from 6 to 22.
        // One longer than 20 gets two spaces instead, so the texts never run together.
        usage.resize(std::max<size_t>(usage.size() + 2, 22), ' ');
        text += "  " + usage + option.Meaning + "\n";
    }
    return text;
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty value would quietly mean the default, which is never what was asked for.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument(arg + " needs a value");
            // Steps past the value so the loop does not take it for an option. arg stays bound to
            // the option's own element, so messages still name the option.
            return args[++i];
        };
        // Parsing goes on after --help, so a wrong option later in the line still throws.
        if (arg == "--help" || arg == "-h") options.Help = true;
        else if (arg == "--headless") options.Headless = true;
        else if (arg == "--frames") options.Frames = ParseCount(arg, value(), 1);
        else if (arg == "--scene") options.Scene = value();
        else if (arg == "--screenshot") options.Screenshot = value();
        else if (arg == "--fps") options.TargetFps = ParseCount(arg, value(), 1);
        else if (arg == "--log-level") {
            options.LogLevel = value();
            static const char* levels[] = {"trace", "debug", "info", "warn", "error", "off"};
            bool known = false;
            for (const char* level : levels) known |= options.LogLevel == level;
            if (!known) throw std::invalid_argument("--log-level must be trace, debug, info, warn, error or off, not '" + options.LogLevel + "'");
        } else if (arg == "--prefs") options.PrefsPath = value();
        else if (arg == "--input-script") options.InputScript = value();
        else if (arg == "--seed") options.Seed = ParseSeed(arg, value());
        else throw std::invalid_argument("unknown option '" + arg + "' (velmora --help lists the options)");
    }
    return options;
}

AppOptions AppOptions::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is by convention the program's name, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

}  // namespace Velmora::App
