/*
 * Checks the easing curves behind Evaluate, which maps a tween's progress from 0 to 1 onto an
 * eased value, and the registration of the Ease names for scene files. One table of curve, name
 * and middle value feeds both the curve test and the name test, so a new Ease needs a row there.
 * The other tests sample points where the shape of a curve shows: off centre, in the overshoot and
 * outside the valid progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tweening;

// The name has to match the registered spelling exactly. atHalf is the curve's value at 0.5; for
// InQuint that is 0.5 to the fifth power, 0.03125.
struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

// Values at 0.5 worked out by hand from the curves' definitions.
const EaseCase Cases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},       {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},              {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},           {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},          {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},         {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},           {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.13397460f},        {Ease::OutCirc, "OutCirc", 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},   {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},        {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},      {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndMatchesItsMiddle) {
    // Stops the build when the number of rows and EaseCount differ.
    static_assert(std::size(Cases) == EaseCount);
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_FLOAT_EQ allows 4 units in the last place, which around zero is next to nothing,
        // while the end may be off by 1e-6.
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
}

TEST(EaseTest, OffCentreValues) {
    // The first half is 2 * 0.25^2 = 0.125; the cubic's second half is 1 - 0.5^3 / 2 = 0.9375.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.75f), 0.9375f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);  // the first bounce touches the end
    // 1 - 2^(-10 * 0.1) = 0.5.
    EXPECT_NEAR(Evaluate(Ease::OutExpo, 0.1f), 0.5f, 1e-6f);
    // InOut curves are point-symmetric about the middle.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuint, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce,
                      Ease::InOutElastic}) {
        SCOPED_TRACE(int(ease));
        EXPECT_NEAR(Evaluate(ease, 0.2f) + Evaluate(ease, 0.8f), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticLeaveTheRangeOnTheirWay) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        // Steps of a hundredth come close enough to the lowest point, near 0.42: 2.70158 * 0.42^3
        // - 1.70158 * 0.42^2 is about -0.1.
        lowest = std::min(lowest, Evaluate(Ease::InBack, float(i) / 100.0f));
        highest = std::max(highest, Evaluate(Ease::OutBack, float(i) / 100.0f));
    }
    // The overshoot of 1.70158 makes the curve dip by about a tenth.
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    EXPECT_NEAR(highest, 1.1f, 0.001f);
    // The elastic curves are at about -0.35 and 1.35 here.
    EXPECT_LT(Evaluate(Ease::InElastic, 0.85f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

TEST(EaseTest, ProgressOutsideTheTweenIsClamped) {
    // Without the clamp OutQuad would give -3 at -1 and 0 at 2.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 2.0f), 1.0f);
    // A value outside the enum falls back to the linear curve, so 0.3 comes back unchanged.
    EXPECT_FLOAT_EQ(Evaluate(Ease(999), 0.3f), 0.3f);
}

TEST(EaseTest, SceneFilesNameEveryEase) {
    RegisterTweenTypes();
    // Registering again must not add the values twice, or the size check below would fail.
    RegisterTweenTypes();
    const Scenes::RegisteredEnum* registered = Scenes::TypeRegistry::FindEnum(typeid(Ease));
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->Values.size(), size_t(EaseCount));
    for (const EaseCase& c : Cases) {
        const auto found = std::find_if(registered->Values.begin(), registered->Values.end(),
                                        [&](const auto& value) { return value.first == c.name; });
        // A fatal assert, because found is dereferenced next.
        ASSERT_NE(found, registered->Values.end()) << c.name;
        EXPECT_EQ(found->second, int64_t(c.ease)) << c.name;
    }
}

}  // namespace
