// What SIGINT (Ctrl-C) and SIGTERM do to a run. While a StopSignals lives, the handlers of both
// are its own (the earlier ones come back when it goes), and a signal is met in one of two ways:
//   - inside an Activity (start-up, a scene load, shutting down) it ends the process at once,
//     writing "<program>: stopped by SIGTERM while <activity>" to standard error and exiting
//     with 128 + the signal's number: a stuck or slow step can always be stopped;
//   - outside every Activity (the frame loop) it is only noted: the loop asks Pending() after
//     each frame and ends the run politely.
// Activities nest and the innermost is named (eight levels deep at most); they cost next to
// nothing when no StopSignals is installed.
//
//   Core::StopSignals signals("velmora");
//   { Core::StopSignals::Activity loading("loading scene 'Game'"); runtime.LoadScene("Game"); }
//   while (!Core::StopSignals::Pending()) RunFrame();
//
// Main thread only (the signal itself may arrive on any thread).
#pragma once

#include <string_view>

namespace Velmora::Core {

class StopSignals {
public:
    explicit StopSignals(std::string_view program);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that arrived outside every activity since the installation, or 0.
    static int Pending();
    // "SIGINT", "SIGTERM", or "a signal" for any other.
    static const char* Name(int signal);

    class Activity {
    public:
        // `what` reads after "while" ("loading scene 'Game'"); long texts are cut.
        explicit Activity(std::string_view what);
        ~Activity();
        Activity(const Activity&) = delete;
        Activity& operator=(const Activity&) = delete;
    };
};

}  // namespace Velmora::Core
