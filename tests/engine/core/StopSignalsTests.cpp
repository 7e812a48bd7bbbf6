/*
 * Raises real signals in child processes to check both ways of handling them: inside an activity
 * the process ends at once with a message, outside one the signal is only recorded. Also checks
 * that the earlier handler returns when the object goes away and that a second object cannot be
 * made beside the first.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/StopSignals.h"

namespace {

using Velmora::Core::StopSignals;

// Each case runs in a fresh process of its own: the signals end it, or must not.
class StopSignalsTest : public ::testing::Test {
protected:
    // The threadsafe style runs the test binary again for each death test instead of carrying on
    // from a bare fork.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StopSignalsTest, InsideAnActivityASignalEndsTheProcessAtOnceNamingTheInnermost) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(StopSignals::Name(signal));
        // Exit code 128 + signal is 143 for SIGTERM and 130 for SIGINT; a raise that returns
        // reaches exit(0) and fails the test.
        EXPECT_EXIT(
            {
                const StopSignals signals("velmora");
                const StopSignals::Activity starting("starting up");
                { const StopSignals::Activity done("reading the options"); }
                const StopSignals::Activity loading("loading scene 'Game'");
                raise(signal);
                std::exit(0);
            },
            ::testing::ExitedWithCode(128 + signal),
            std::string("velmora: stopped by ") + StopSignals::Name(signal) + " while loading scene 'Game'");
        // With the inner activity over, the message must fall back to the enclosing one.
        EXPECT_EXIT(
            {
                const StopSignals signals("velmora");
                const StopSignals::Activity starting("starting up");
                { const StopSignals::Activity done("loading scene 'Game'"); }
                raise(signal);
                std::exit(0);
            },
            ::testing::ExitedWithCode(128 + signal),
            std::string("velmora: stopped by ") + StopSignals::Name(signal) + " while starting up");
    }
}

void Earlier(int) {}

// Failed expectations in the child would not reach the parent's results, so the checks are
// gathered in one flag and reported by exit code. A later signal replaces the pending one:
// SIGTERM, then SIGINT.
TEST_F(StopSignalsTest, OutsideEveryActivityASignalIsOnlyNotedAndTheEarlierHandlersComeBack) {
    EXPECT_EXIT(
        {
            struct sigaction earlier = {};
            earlier.sa_handler = Earlier;
            sigaction(SIGTERM, &earlier, nullptr);
            bool right = StopSignals::Pending() == 0;
            {
                const StopSignals signals("velmora");
                { const StopSignals::Activity loading("loading scene 'Game'"); }
                raise(SIGTERM);
                right = right && StopSignals::Pending() == SIGTERM;
                raise(SIGINT);
                right = right && StopSignals::Pending() == SIGINT;
            }
            struct sigaction now = {};
            sigaction(SIGTERM, nullptr, &now);
            right = right && now.sa_handler == Earlier;
            std::exit(right ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StopSignals, OnlyOneInstallationAtATime) {
    const StopSignals signals("velmora");
    EXPECT_THROW(StopSignals("again"), std::logic_error);
}

}  // namespace
