/*
 * Pins down how experience turns into levels: which sums reach the threshold, how the next
 * threshold is computed, and what subscribers hear in which order. Told subscribes to a container
 * and turns its callbacks into short strings, so a test can compare whole sequences after SumXp.
 * Containers come either from the default constructor or from a JSON asset that FromAsset writes
 * and loads through Resources. The suite setup registers the handler types before such a load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/Resources.h"
#include "game/core/containers/XpDataContainerSO.h"
#include "game/frontend/handlers/HandlerTypes.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;
using DataContainers::XpDataContainerSO;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// What the container told its subscribers, in order: "L2" for a level, "X0/13" for experience.
class Told {
public:
    // Both handlers are members, already built when this body runs, and the destructor removes the
    // same two. The container is held by reference, so it must outlive this object; the tests
    // declare it first.
    explicit Told(XpDataContainerSO& container) : _container(container) {
        container.AddOnXpValueChanged(_xp);
        container.AddOnLevelValueChanged(_level);
    }
    ~Told() {
        _container.RemoveOnXpValueChanged(_xp);
        _container.RemoveOnLevelValueChanged(_level);
    }
    // Hands over the lines and leaves the log empty, so each comparison sees just what was told
    // since the previous one.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    XpDataContainerSO& _container;
    std::vector<std::string> _lines;
    XpDataContainerSO::XpValueChangedHandler _xp = XpDataContainerSO::XpValueChangedHandler::FromCallable(
        [this](int32_t current, int32_t max) { _lines.push_back(fmt::format("X{}/{}", current, max)); });
    XpDataContainerSO::LevelValueChangedHandler _level = XpDataContainerSO::LevelValueChangedHandler::FromCallable(
        [this](int32_t level) { _lines.push_back(fmt::format("L{}", level)); });
};

class XpContainer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Handlers::RegisterHandlerTypes(); }

    // The fields are spliced in straight after the type, so a non-empty argument has to start with
    // a comma.
    std::shared_ptr<XpDataContainerSO> FromAsset(const std::string& fields) {
        assets.Write("Resources/Xp.json", R"({"type": "XpDataContainerSO")" + fields + "}");
        return Scenes::Resources::Load<XpDataContainerSO>("Xp");
    }

    Tests::TempAssetRoot assets;
};

TEST_F(XpContainer, TheDefaultThresholdsGrowByTheMultiplierRoundedToTheNearest) {
    XpDataContainerSO container;
    // Each threshold is the one before times 1.3, rounded: 13 gives 16.9 and becomes 17, 17 gives
    // 22.1 and becomes 22. Truncating would already differ at level 3.
    const std::vector<int32_t> expected = {10, 13, 17, 22, 29, 38, 49, 64, 83, 108, 140, 182, 237, 308, 400, 520};
    for (size_t level = 1; level <= expected.size(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(container.CurrentLevel(), int32_t(level));
        EXPECT_EQ(container.MaxXp(), expected[level - 1]);
        // A level leaves the count at 0, so adding the full threshold raises exactly one level per
        // pass.
        container.SumXp(container.MaxXp());
    }
}

TEST_F(XpContainer, ALevelUpDropsTheSurplusAndIsToldBeforeTheExperience) {
    XpDataContainerSO container;
    Told told(container);

    container.SumXp(9);
    EXPECT_EQ(told.Take(), (std::vector<std::string>{"X9/10"}));
    container.SumXp(1);
    EXPECT_EQ(told.Take(), (std::vector<std::string>{"L2", "X0/13"}));
    container.SumXp(0);
    EXPECT_EQ(told.Take(), (std::vector<std::string>{"X0/13"})) << "told even when nothing changed";

    container.SumXp(12);
    container.SumXp(60);  // far past the threshold: one level, nothing carried over
    EXPECT_EQ(told.Take(), (std::vector<std::string>{"X12/13", "L3", "X0/17"}));
    EXPECT_EQ(container.CurrentXp(), 0);
    EXPECT_EQ(container.CurrentLevel(), 3);
}

TEST_F(XpContainer, DefaultsComeBackSilentlyAndTheMultiplierStays) {
    const std::shared_ptr<XpDataContainerSO> container =
        FromAsset(R"(, "_xpMultiplier": 2, "_defaultMaxXp": 4, "_defaultLevel": 3, "_maxXp": 50, "_currentLevel": 9)");
    EXPECT_EQ(container->MaxXp(), 50);
    Told told(*container);
    container->SetDefaultValues();
    EXPECT_TRUE(told.Take().empty());
    EXPECT_EQ(container->CurrentLevel(), 3);
    EXPECT_EQ(container->MaxXp(), 4);
    container->SumXp(4);
    // The threshold goes from 4 to 8, so the asset's multiplier of 2 survived the reset; 1.3 would
    // have given 5.
    EXPECT_EQ(told.Take(), (std::vector<std::string>{"L4", "X0/8"}));
}

TEST_F(XpContainer, TheThresholdRoundsHalfToEvenAndStopsAtTheTopOfItsType) {
    struct Case {
        int32_t maxXp;
        float multiplier;
        int32_t next;
    };
    // 3 x 1.5 is 4.5 and goes to the even 4; 5 x 1.5 is 7.5 and goes to the even 8. 1700000000 x
    // 1.3 is about 2.21 billion, above the int32_t limit of 2147483647, so the result stays at
    // that limit.
    for (const Case& c : {Case{3, 1.5f, 4}, Case{5, 1.5f, 8}, Case{10, 1.3f, 13}, Case{1700000000, 1.3f, Max},
                          Case{Max, 1.3f, Max}, Case{Max, 1.0f, Max}}) {
        SCOPED_TRACE(testing::Message() << c.maxXp << " x " << c.multiplier);
        EXPECT_EQ(XpDataContainerSO::NextMaxXp(c.maxXp, c.multiplier), c.next);
    }
}

TEST_F(XpContainer, HugeThresholdsAndPickUpsNeitherWrapNorStall) {
    const std::shared_ptr<XpDataContainerSO> container = FromAsset(R"(, "_defaultMaxXp": 2000000000)");
    container->SetDefaultValues();
    // 2147483646 passes the threshold of 2000000000, and 1.3 times that threshold no longer fits
    // the type, so the next one becomes Max.
    container->SumXp(Max - 1);
    EXPECT_EQ(container->CurrentLevel(), 2);
    EXPECT_EQ(container->MaxXp(), Max);

    container->SumXp(Max - 1);
    EXPECT_EQ(container->CurrentXp(), Max - 1);
    container->SumXp(Max);  // the sum passes the top of the type: a level, not a negative count
    EXPECT_EQ(container->CurrentLevel(), 3);
    EXPECT_EQ(container->CurrentXp(), 0);
    EXPECT_EQ(container->MaxXp(), Max);
}

TEST_F(XpContainer, AnAssetThatCouldNotCountLevelsIsRefusedNamingTheField) {
    struct Case {
        const char* fields;
        const char* field;
    };
    // A multiplier below 1 would shrink the thresholds from level to level, and a threshold of 0
    // or less would be met without any experience.
    for (const Case& c : {Case{R"(, "_xpMultiplier": 0.9)", "_xpMultiplier"}, Case{R"(, "_defaultMaxXp": 0)", "_defaultMaxXp"},
                          Case{R"(, "_maxXp": -3)", "_maxXp"}}) {
        SCOPED_TRACE(c.fields);
        try {
            FromAsset(c.fields);
            ADD_FAILURE() << "loaded";
        } catch (const Scenes::AssetError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Resources/Xp.json"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("field '") + c.field + "'"), std::string::npos) << text;
        }
    }
}

}  // namespace
