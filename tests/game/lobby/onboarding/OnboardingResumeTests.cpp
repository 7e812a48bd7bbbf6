// Where the onboarding resumes from the saved "ONBOARDING_STATE", damaged values included.
#include <gtest/gtest.h>

#include <string>

#include "game/lobby/onboarding/OnboardingResume.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Onboarding::OnboardingMenuState;

// Runs a table of stored numbers through ResumeState and checks both the step it returns and what
// it logs. The values 0, 1, 4, 5, 10 and 11 pass without a word; the others tried, negative and
// very large ones included, give NONE and a single warning that names the value.
TEST(OnboardingResume, AStepThatStartsSomethingResumesThereAndAnyOtherValueStartsOver) {
    struct Case {
        int32_t stored;
        OnboardingMenuState resumed;
        bool warned;
    };
    using S = OnboardingMenuState;
    for (const Case& c : {Case{0, S::NONE, false}, Case{1, S::DefaulItem, false}, Case{4, S::MergePrepare, false},
                          Case{5, S::MergeFinish, false}, Case{10, S::FightClick, false}, Case{11, S::OnboardingEnd, false},
                          // Steps no resume acts on would leave the screen darkened with nothing to do.
                          Case{2, S::NONE, true}, Case{3, S::NONE, true}, Case{6, S::NONE, true}, Case{9, S::NONE, true},
                          Case{12, S::NONE, true}, Case{-1, S::NONE, true}, Case{1 << 30, S::NONE, true}}) {
        SCOPED_TRACE(c.stored);
        // A new capture for each case, so one case's warning cannot be counted for the next.
        LogCapture log{"%l: %v"};
        EXPECT_EQ(Onboarding::ResumeState(c.stored), c.resumed);
        // NONE alone does not tell a fresh start from a damaged value: 0 gives it silently, 2
        // gives it with a warning.
        if (!c.warned) {
            EXPECT_TRUE(log.Lines().empty()) << log.Text();
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
        EXPECT_EQ(log.Lines()[0], "warning: \"ONBOARDING_STATE\" holds " + std::to_string(c.stored) +
                                      ", which is no step the onboarding resumes at; it starts again from its first step");
    }
}

}  // namespace
}  // namespace Velmora::Tests
