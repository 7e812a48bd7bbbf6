/*
 * Turns a stop signal into either a noted number or an immediate exit, depending on whether an
 * activity is open at that moment. The state sits in one global that normal code writes and the
 * signal handler reads, so an activity's text is stored first and made visible by an atomic store
 * afterwards. Constructing the object installs the handler and destroying it puts the earlier ones
 * back; activities are counted either way.
 */
#include "engine/core/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <stdexcept>

namespace Velmora::Core {

namespace {

constexpr int Handled[] = {SIGINT, SIGTERM};
constexpr int MaxNamedDepth = 8;
constexpr size_t TextSize = 200;

// Everything the handler reads is written before it is published through `Depth` (activities)
// or `Installed` (the program's name), so the handler never waits and never allocates.
struct State {
    std::atomic<bool> Installed{false};
    std::atomic<int> Pending{0};
    std::atomic<int> Depth{0};  // open activities; only the outer MaxNamedDepth keep their text
    char Program[64] = {};
    char Activities[MaxNamedDepth][TextSize] = {};
    struct sigaction Previous[std::size(Handled)] = {};
};

State g_state;

void CopyText(std::string_view text, char* into, size_t size) {
    // One byte is kept for the terminator, so an activity's text is cut at 199 bytes.
    const size_t length = std::min(text.size(), size - 1);
    std::copy_n(text.data(), length, into);
    into[length] = '\0';
}

// Copies byte by byte because formatting functions such as snprintf are not async-signal-safe;
// text beyond the capacity is dropped.
void Append(char* line, size_t& used, size_t capacity, const char* text) {
    while (*text != '\0' && used < capacity) line[used++] = *text++;
}

extern "C" void OnStopSignal(int signal) {
    const int depth = g_state.Depth.load(std::memory_order_acquire);
    if (depth == 0) {
        g_state.Pending.store(signal);
        return;
    }
    char line[sizeof g_state.Program + TextSize + 64];
    // The byte held back here is for the newline, which fits even when the text was cut.
    const size_t capacity = sizeof line - 1;
    size_t used = 0;
    Append(line, used, capacity, g_state.Program);
    Append(line, used, capacity, ": stopped by ");
    Append(line, used, capacity, StopSignals::Name(signal));
    Append(line, used, capacity, " while ");
    // With nine activities open the index is min(9, 8) - 1 = 7, the eighth text.
    Append(line, used, capacity, g_state.Activities[std::min(depth, MaxNamedDepth) - 1]);
    line[used++] = '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, used);
    // _exit runs no atexit handlers or static destructors, which are not safe to run inside a
    // signal handler. SIGTERM (15) gives 143.
    _exit(128 + signal);
}

}  // namespace

StopSignals::StopSignals(std::string_view program) {
    if (g_state.Installed.load()) throw std::logic_error("StopSignals: the handlers are installed already");
    CopyText(program, g_state.Program, sizeof g_state.Program);
    // Cleared before the handlers go in, so a signal arriving right after installation is kept.
    g_state.Pending.store(0);
    g_state.Installed.store(true);
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Noted signals must not break the blocking calls the frame loop makes.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Handled); ++i) sigaction(Handled[i], &action, &g_state.Previous[i]);
}

StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(Handled); ++i) sigaction(Handled[i], &g_state.Previous[i], nullptr);
    g_state.Installed.store(false);
}

int StopSignals::Pending() { return g_state.Pending.load(); }

const char* StopSignals::Name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

StopSignals::Activity::Activity(std::string_view what) {
    const int depth = g_state.Depth.load(std::memory_order_relaxed);
    // The slot is filled while Depth still excludes it, so a signal in between never reads half a
    // text.
    if (depth < MaxNamedDepth) CopyText(what, g_state.Activities[depth], TextSize);
    g_state.Depth.store(depth + 1, std::memory_order_release);
}

StopSignals::Activity::~Activity() { g_state.Depth.fetch_sub(1, std::memory_order_release); }

}  // namespace Velmora::Core
