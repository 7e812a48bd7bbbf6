/*
 * Checks small core helpers by their results: float maths against worked values, debug lines
 * through a list shared by the whole program, a shuffle with a scripted or a built-in number
 * source, and two component helpers inside a live scene runtime. The maths and shuffle tests need
 * no setup. The debug line tests empty the shared list before and after themselves, since it
 * outlives a test. The scene tests create an object, add components and activate it, then move
 * time on by running frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "game/core/helpers/DebugHelper.h"
#include "game/core/helpers/FloatExtensions.h"
#include "game/core/helpers/FpsCounter.h"
#include "game/core/helpers/MonoExtensions.h"

namespace {

using namespace Velmora;
using namespace Velmora::Helpers;

// The running product stays exact because 20! still fits in 64 bits, while 21! would not. Casting
// it once gives the nearest float, so a table built by multiplying floats could differ in the last
// bit and fail the exact comparison.
TEST(FloatExtensionsTest, FactorialTableHoldsEachFactorialRoundedOnceToFloat) {
    uint64_t exact = 1;
    for (uint64_t i = 0; i <= 20; ++i) {
        if (i > 0) exact *= i;
        EXPECT_EQ(FloatExtensions::Factorial[i], static_cast<float>(exact)) << i;
    }
    EXPECT_EQ(FloatExtensions::Factorial[20], 2432902008176640000.0f);
}

TEST(FloatExtensionsTest, BinomOverTheWholeTable) {
    struct Case { int upper, lower; float expected; };
    // The largest case is 20! / (10! * 10!) = 184756. The comparison allows a few units in the
    // last place, because the factorials themselves are already rounded.
    for (const Case& c : {Case{4, 2, 6}, Case{0, 0, 1}, Case{5, 0, 1}, Case{5, 5, 1}, Case{10, 3, 120},
                          Case{20, 10, 184756}, Case{20, 1, 20}, Case{20, 20, 1}})
        EXPECT_FLOAT_EQ(FloatExtensions::Binom(c.upper, c.lower), c.expected) << c.upper << " over " << c.lower;
}

TEST(FloatExtensionsTest, BinomOutsideTheTableThrowsInsteadOfReadingPastIt) {
    // 21 lies one past the last table index, the negative arguments lie before its start, and 3
    // out of 2 or 1 out of 0 would make upper - lower negative.
    for (const auto& [upper, lower] : {std::pair{21, 0}, std::pair{21, 21}, std::pair{-1, 0}, std::pair{3, -1},
                                       std::pair{2, 3}, std::pair{0, 1}}) {
        EXPECT_THROW(FloatExtensions::Binom(upper, lower), std::out_of_range) << upper << " over " << lower;
        EXPECT_THROW(FloatExtensions::Bernstein(0.5f, upper, lower), std::out_of_range) << upper << " over " << lower;
    }
}

TEST(FloatExtensionsTest, BernsteinValues) {
    EXPECT_FLOAT_EQ(FloatExtensions::Bernstein(0.5f, 2, 1), 0.5f);
    // Three ways to choose 2 of 3, times 0.25 squared, times the remaining 0.75, which is
    // 0.140625.
    EXPECT_FLOAT_EQ(FloatExtensions::Bernstein(0.25f, 3, 2), 3 * 0.0625f * 0.75f);
    for (int n = 0; n <= 20; ++n) {
        // Both ends raise zero to the power zero, which has to count as 1 here. The comparison is
        // exact, so a NaN or a near miss fails.
        EXPECT_EQ(FloatExtensions::Bernstein(0.0f, n, 0), 1.0f) << n;
        EXPECT_EQ(FloatExtensions::Bernstein(1.0f, n, n), 1.0f) << n;
    }
}

TEST(FloatExtensionsTest, BernsteinBasisSumsToOneAlongTheCurve) {
    for (int n : {1, 3, 7, 20})
        for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
            // Summing in double keeps the addition from adding its own float error, so the
            // tolerance covers the terms alone. The exact sum is (t + (1 - t))^n = 1.
            double sum = 0;
            for (int v = 0; v <= n; ++v) sum += FloatExtensions::Bernstein(t, n, v);
            EXPECT_NEAR(sum, 1.0, 1e-5) << "n " << n << " t " << t;
        }
}

TEST(FloatExtensionsTest, FloatRemapIsLinearAndUnclamped) {
    struct Case { float value, from1, to1, from2, to2, expected; };
    // 15 lies one and a half widths into 0..10 and maps to 100 + 1.5 * 100 = 250, past the
    // target's end. Either range may run backwards: 2 in 4..0 is halfway, and 1 in 0..4 mapped to
    // 10..-10 gives 10 - 0.25 * 20 = 5.
    for (const Case& c : {Case{5, 0, 10, 100, 200, 150}, Case{15, 0, 10, 100, 200, 250}, Case{-5, 0, 10, 100, 200, 50},
                          Case{0, 0, 10, 100, 200, 100}, Case{10, 0, 10, 100, 200, 200}, Case{2, 4, 0, 0, 1, 0.5f},
                          Case{1, 0, 4, 10, -10, 5}})
        EXPECT_FLOAT_EQ(FloatExtensions::FloatRemap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected) << c.value;
}

TEST(FloatExtensionsTest, FloatRemapFromAZeroWidthRangeGivesTheTargetStartNotNaN) {
    // With both source ends at 3, a plain division would give 0 / 0 for the value 3 and an
    // infinity for the other two.
    for (float value : {3.0f, 2.0f, -7.0f}) {
        const float mapped = FloatExtensions::FloatRemap(value, 3, 3, 100, 200);
        EXPECT_FALSE(std::isnan(mapped));
        EXPECT_EQ(mapped, 100.0f) << value;
    }
}

TEST(FloatExtensionsTest, CompareFloat3NeedsEveryDifferenceStrictlyBelowTheTolerance) {
    const float3 origin(1, 2, 3);
    EXPECT_TRUE(FloatExtensions::CompareFloat3(origin, origin + float3(0.25f, -0.25f, 0.0f), 0.5f));
    // One axis differs at a time, so a comparison that skips an axis is caught. 0.5 and these
    // coordinates are exact in binary, so the difference equals the tolerance precisely and must
    // be refused, in both directions.
    for (int axis = 0; axis < 3; ++axis) {
        float3 offset(0.0f);
        offset[axis] = 0.5f;
        EXPECT_FALSE(FloatExtensions::CompareFloat3(origin, origin + offset, 0.5f)) << axis;
        EXPECT_FALSE(FloatExtensions::CompareFloat3(origin, origin - offset, 0.5f)) << axis;
    }
}

class DebugHelperTest : public ::testing::Test {
protected:
    void SetUp() override { DebugHelper::ClearFrameLines(); }
    void TearDown() override { DebugHelper::ClearFrameLines(); }
};

TEST_F(DebugHelperTest, CircleIsThirtySixRedSegmentsClosingOnItselfAtTheCentresHeight) {
    const float3 centre(2, 5, -1);
    DebugHelper::DrawCircle(centre, 3.0f);
    const std::vector<DebugLine>& lines = DebugHelper::FrameLines();
    // Stops the test here on a wrong count, because the fixed indices below would read outside the
    // list.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_NEAR(glm::distance(lines.front().From, float3(5, 5, -1)), 0.0f, 1e-5f);
    // At 90 degrees the circle passes +z of the centre.
    EXPECT_NEAR(glm::distance(lines[8].To, float3(2, 5, 2)), 0.0f, 1e-5f);
    // Segment i runs from 10 * i to 10 * (i + 1) degrees, so segment 8 ends at 90. The modulo
    // compares the last segment's end with the first one's start.
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Color, float4(1, 0, 0, 1));
        EXPECT_EQ(lines[i].From.y, 5.0f);
        EXPECT_NEAR(glm::distance(lines[i].From, centre), 3.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(lines[i].To, lines[(i + 1) % 36].From), 0.0f, 1e-5f) << i;
    }
}

TEST_F(DebugHelperTest, LinesLastUntilTheFrameIsCleared) {
    DebugHelper::DrawLineBetweenPoints(float3(0, 0, 0), float3(1, 2, 3));
    ASSERT_EQ(DebugHelper::FrameLines().size(), 1u);
    EXPECT_EQ(DebugHelper::FrameLines()[0].To, float3(1, 2, 3));
    EXPECT_EQ(DebugHelper::FrameLines()[0].Color, float4(0, 0, 1, 1));
    DebugHelper::ClearFrameLines();
    EXPECT_TRUE(DebugHelper::FrameLines().empty());
}

TEST(ShuffleTest, DrawsOncePerPositionFromItToTheEnd) {
    struct Case { int drawn; std::vector<int> after; };
    // Two items need a single draw from 0 up to 2: drawing 0 leaves position 0 as it is, drawing 1
    // swaps the two. The last position has nothing left to choose from.
    for (const Case& c : {Case{0, {1, 2}}, Case{1, {2, 1}}}) {
        std::vector<int> list{1, 2};
        std::vector<std::pair<int, int>> draws;
        MonoExtensions::Shuffle(list, [&](int min, int maxExclusive) {
            draws.emplace_back(min, maxExclusive);
            return c.drawn;
        });
        EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 2}}));
        EXPECT_EQ(list, c.after);
    }

    std::vector<int> four{1, 2, 3, 4};
    std::vector<std::pair<int, int>> draws;
    // Drawing the last index each time swaps positions 0, 1 and 2 in turn with position 3: 4 2 3
    // 1, then 4 1 3 2, then 4 1 2 3.
    MonoExtensions::Shuffle(four, [&](int min, int maxExclusive) {
        draws.emplace_back(min, maxExclusive);
        return maxExclusive - 1;
    });
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    EXPECT_EQ(four, (std::vector<int>{4, 1, 2, 3}));
}

TEST(ShuffleTest, ShortListsDrawNothing) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{7}}) {
        const std::vector<int> before = list;
        MonoExtensions::Shuffle(list, [](int, int) -> int { ADD_FAILURE() << "drew for a short list"; return 0; });
        EXPECT_EQ(list, before);
    }
}

TEST(ShuffleTest, EveryOrderIsAboutEquallyLikelyWithTheSharedGenerator) {
    std::map<std::vector<int>, int> seen;
    constexpr int Runs = 6000;
    for (int run = 0; run < Runs; ++run) {
        std::vector<int> list{1, 2, 3};
        MonoExtensions::Shuffle(list);
        ++seen[list];
    }
    // An order that never came up has no entry in the map, so the loop below could not notice it.
    // The allowed 200 is almost seven standard deviations, which makes a chance failure very
    // unlikely.
    ASSERT_EQ(seen.size(), 6u);
    // About 29 is one standard deviation of each count.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, Runs / 6, 200);
}

class Probe final : public Scenes::Component {};

TEST(GetReferenceTest, KeepsALiveReferenceAndRefillsAnEmptyOrDeadOne) {
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Test");
    Scenes::SceneObject& self = runtime.CreateObject(scene, "Self");
    Probe& own = self.AddComponent<Probe>();
    Scenes::SceneObject& elsewhere = runtime.CreateObject(scene, "Elsewhere");
    Probe& other = elsewhere.AddComponent<Probe>();
    runtime.Activate(self);
    runtime.Activate(elsewhere);

    Scenes::Handle<Probe> slot;
    EXPECT_EQ(MonoExtensions::GetReference(own, slot), &own);
    EXPECT_EQ(slot.Get(), &own);

    // This probe sits on another object, so getting it back shows that the slot was kept and not
    // looked up again on own's object.
    slot = Scenes::Handle<Probe>(&other);
    EXPECT_EQ(MonoExtensions::GetReference(own, slot), &other);

    runtime.Destroy(elsewhere);
    runtime.EndOfFrame();
    EXPECT_EQ(MonoExtensions::GetReference(own, slot), &own);

    // The handle's type decides what is looked for. The object has no FpsCounter, so the slot
    // cannot be filled and the result is null.
    Scenes::Handle<FpsCounter> missing;
    EXPECT_EQ(MonoExtensions::GetReference(own, missing), nullptr);
}

class FpsCounterTest : public ::testing::Test {
protected:
    FpsCounterTest() {
        Scenes::SceneObject& object = runtime.CreateObject(runtime.CreateScene("Test"), "Fps");
        counter = &object.AddComponent<FpsCounter>();
        runtime.Activate(object);
    }
    void Frame(float unscaled) {
        runtime.BeginFrame(unscaled);
        runtime.Update();
        runtime.EndOfFrame();
    }

    Scenes::SceneRuntime runtime;
    FpsCounter* counter = nullptr;
};

// Each frame moves the stored value a tenth of the way to the real one: 0 to 0.01, then 0.01 +
// 0.09 / 10 = 0.019. After 300 frames the remaining gap has shrunk by 0.9^300, far below the
// tolerance.
TEST_F(FpsCounterTest, SmoothsTheRealFrameTimeByATenthPerFrame) {
    EXPECT_EQ(counter->DeltaTime(), 0.0f);
    runtime.Time().TimeScale = 0.0f;  // a paused game still shows its real frame rate
    Frame(0.1f);
    EXPECT_FLOAT_EQ(counter->DeltaTime(), 0.01f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(counter->DeltaTime(), 0.019f);
    for (int i = 0; i < 300; ++i) Frame(0.05f);
    EXPECT_NEAR(counter->DeltaTime(), 0.05f, 1e-6f);
}

TEST_F(FpsCounterTest, LabelFillsTheTopOfTheScreenScaledToItsHeight) {
    for (int i = 0; i < 400; ++i) Frame(0.02f);
    struct Case { int width, height; float rectHeight; int fontSize; };
    // The rectangle is 2 percent of the height, kept as a fraction. The font size is a twentieth
    // of the height cut to a whole number: 655 gives 32.75 and so 32, and 19 gives 0.
    for (const Case& c : {Case{800, 600, 12.0f, 30}, Case{1280, 655, 13.1f, 32}, Case{100, 19, 0.38f, 0}}) {
        const FpsCounter::GuiLabel label = counter->Label(c.width, c.height);
        EXPECT_EQ(label.X, 0.0f);
        EXPECT_EQ(label.Y, 0.0f);
        EXPECT_EQ(label.Width, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(label.Height, c.rectHeight);
        EXPECT_EQ(label.FontSize, c.fontSize);
        EXPECT_EQ(label.Color, float4(0, 0, 0.5f, 1));
        EXPECT_EQ(label.Text, "20.0 ms (50 fps)");
    }
}

}  // namespace
