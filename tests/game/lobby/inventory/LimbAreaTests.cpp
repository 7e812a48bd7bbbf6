// The limb areas' saved records and the item assets they name: what a record holds, what a damaged
// or foreign record loads (nothing, and it stays), what the fight builds from one, and the game's
// item and price assets.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/GameTypes.h"
#include "game/frontend/BaseAttackLimbController.h"
#include "game/frontend/MeleeAttackLimbController.h"
#include "game/frontend/RangeAttackLimbController.h"
#include "game/frontend/SpecialAttackLimbController.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/inventory/ItemPriceData.h"
#include "game/lobby/inventory/LimbAreaController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;
using Controllers::LimbAreaController;
using Inventory::InventoryItemData;

// A single limb area is created outside any lobby, and its record is written either through the
// controller or straight into the preferences, so that saving and loading can be checked apart
// from each other. The object's name is also the key of its record, which ties the controller to
// the stored text. Failures are observed through the captured log, since a bad record leaves only
// an absent item and a warning. The two tests at the end use no limb area: one works out prices
// from a table made by hand, the other walks through the game's item assets.
const char* const BladePath = "Items/Melee/MeleeCommon";

// Members are built from top to bottom and destroyed in reverse, so the log and the temporary
// preferences are there before the runtime and remain until it is gone.
class LimbArea : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Scenes::SceneObject& object = scenes.CreateObject(scene, "LimbArea_0");
        area = &object.AddComponent<LimbAreaController>();
        scenes.Activate(object);
    }
    std::string Stored() { return preferences.Store().GetString("LimbArea_0", "<absent>"); }
    // Works on a copy of the log and keeps the lines whose leading level is a warning, so it can
    // be called again at any time and the list only grows.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning"); });
        return lines;
    }

    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;
    Scenes::SceneRuntime scenes;
    // It has to stand below scenes, which creates it.
    Scenes::Scene& scene = scenes.CreateScene("Lobby");
    LimbAreaController* area = nullptr;
};

TEST_F(LimbArea, ARecordHoldsTheItemsPathAndLevelUnderTheAreasNameAndCleaningDeletesIt) {
    area->SetItemWithLevel(Scenes::Resources::Load<InventoryItemData>(BladePath), 2);
    EXPECT_EQ(Stored(), R"({"Path":"Items/Melee/MeleeCommon","itemLevel":2})");

    // Both fields are given wrong values first, so the checks after Load can pass only if it
    // filled them from the record.
    area->_inventoryItemData = {};
    area->_itemLevel = 7;
    area->Load();
    ASSERT_NE(area->InventoryItemData(), nullptr);
    // The addresses are compared, not the contents: loading the same path again gives the very
    // object that the area holds.
    EXPECT_EQ(area->InventoryItemData(), Scenes::Resources::Load<InventoryItemData>(BladePath).get());
    EXPECT_EQ(area->ItemLevel(), 2);

    // Setting no item still writes a record, with an empty path and the level as given. Only
    // CleanArea and Delete remove the key.
    area->SetItemWithLevel(nullptr, 4);
    EXPECT_EQ(Stored(), R"({"Path":"","itemLevel":4})");

    area->CleanArea();
    EXPECT_EQ(Stored(), "<absent>");
    EXPECT_EQ(area->InventoryItemData(), nullptr);
    // A cleaned area goes back to level 1, not 0, as item levels start at 1.
    EXPECT_EQ(area->ItemLevel(), 1);
    area->Delete();  // nothing left to delete is no error
    EXPECT_TRUE(Warnings().empty());
}

// A saved Path is only ever an asset path: one that leaves the asset tree, is absolute, names
// nothing or names another kind of asset loads no item. None of them is deleted: a record may
// come from a newer build, or a restored asset may bring it back.
TEST_F(LimbArea, ARecordThatNamesNoItemLoadsNothingIsLoggedAndKept) {
    struct Case {
        const char* text;
        const char* logged;  // part of the warning; empty: none
    };
    // The fourth path names an asset that exists but is of another type. The level 3000000000 is
    // above the largest 32-bit value, 2147483647, and 1.5 is no whole number. The array is valid
    // JSON of the wrong shape. The last record is what saving no item writes, so it is not damaged
    // and must load silently.
    const Case cases[] = {
        {R"({"Path":"../../etc/passwd","itemLevel":1})", "\"../../etc/passwd\" is no item asset"},
        {R"({"Path":"/etc/passwd","itemLevel":1})", "\"/etc/passwd\" is no item asset"},
        {R"({"Path":"Items/Melee/Gone","itemLevel":1})", "\"Items/Melee/Gone\" is no item asset"},
        {R"({"Path":"SkillData/Health/HealthBuff","itemLevel":1})", "not a InventoryItemData"},
        {R"({"Path":"Items/Melee/MeleeCommon","itemLevel":3000000000})", "not a value of its integer type"},
        {R"({"Path":"Items/Melee/MeleeCommon","itemLevel":1.5})", "not a value of its integer type"},
        {R"(["Items/Melee/MeleeCommon",1])", "cannot be read"},
        {R"({"Path":"","itemLevel":1})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is not emptied between cases, so each one is judged by how many warnings it
        // adds.
        const size_t before = Warnings().size();
        preferences.Store().SetString("LimbArea_0", c.text);
        // The area holds a blade beforehand, so a Load that merely gave up early would leave it
        // there and fail the next check.
        area->_inventoryItemData = Scenes::AssetRef<InventoryItemData>::Of(Scenes::Resources::Load<InventoryItemData>(BladePath));
        area->Load();
        EXPECT_EQ(area->InventoryItemData(), nullptr);
        EXPECT_EQ(Stored(), c.text) << "the record is kept";
        const std::vector<std::string> warnings = Warnings();
        if (*c.logged == '\0') {
            EXPECT_EQ(warnings.size(), before);
            continue;
        }
        ASSERT_EQ(warnings.size(), before + 1);
        // The warning has to name the area as well as the reason, so that the record concerned can
        // be found from the log alone.
        EXPECT_NE(warnings.back().find("'LimbArea_0'"), std::string::npos) << warnings.back();
        EXPECT_NE(warnings.back().find(c.logged), std::string::npos) << warnings.back();
    }
}

TEST_F(LimbArea, TheFightBuildsTheSavedLevelsLimbTurnedOntoTheAreaOrNothing) {
    preferences.Store().SetString("LimbArea_0", R"({"Path":"Items/Range/RangeRare","itemLevel":3})");
    // The record was written after the area was activated and nothing calls Load here, so
    // CreateItem has to read it by itself.
    area->CreateItem(nullptr);
    Controllers::LimbController* limb = area->LimbController();
    ASSERT_NE(limb, nullptr);
    EXPECT_EQ(&limb->Owner().GetTransform().Parent()->Owner(), &area->Owner());
    EXPECT_EQ(limb->GetTransform().LocalPosition, float3(0.0f));
    // A quarter turn about z takes the x axis (1, 0, 0) to (0, 1, 0), so looking at y alone is
    // enough.
    const float3 x = limb->GetTransform().LocalRotation * float3(1, 0, 0);
    EXPECT_NEAR(x.y, 1.0f, 1e-5f) << "turned 90 degrees about z";
    const auto* attacker = limb->Owner().GetComponent<Controllers::BaseAttackLimbController>();
    ASSERT_NE(attacker, nullptr);
    const InventoryItemData& item = *Scenes::Resources::Load<InventoryItemData>("Items/Range/RangeRare");
    // The addresses must match: the limb uses the stats of the saved level in the asset itself,
    // not a copy of them.
    EXPECT_EQ(attacker->LimbStatsData(), item.GetItemLevelData(3)->LimbStatsData());
    EXPECT_EQ(attacker->Damage(), item.GetItemLevelData(3)->LimbStatsData()->Damage());

    Scenes::SceneObject& other = scenes.CreateObject(scene, "LimbArea_1");
    auto& empty = other.AddComponent<LimbAreaController>();
    scenes.Activate(other);
    // The path is good, but the items end at level 8, so this reaches the check of the level and
    // not that of the path.
    preferences.Store().SetString("LimbArea_1", R"({"Path":"Items/Range/RangeRare","itemLevel":9})");
    empty.CreateItem(nullptr);
    EXPECT_EQ(empty.LimbController(), nullptr);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("has no level 9"), std::string::npos) << Warnings()[0];
}

TEST(ItemPrices, APriceIsTheFirstEntrysAndSellingGivesHalfRoundedDown) {
    Inventory::ItemPriceData prices;
    // Melee is listed twice, with 7 and 9, and the first entry wins. Half of 7 is rounded down to
    // 3, half of 150 is exactly 75, and Special, which is not listed, costs and brings 0.
    prices.priceData = {{7, Enums::LimbType::Melee}, {150, Enums::LimbType::Range}, {9, Enums::LimbType::Melee}};
    EXPECT_EQ(prices.GetPrice(Enums::LimbType::Melee), 7);
    EXPECT_EQ(prices.GetPriceForSell(Enums::LimbType::Melee), 3);
    EXPECT_EQ(prices.GetPriceForSell(Enums::LimbType::Range), 75);
    EXPECT_EQ(prices.GetPrice(Enums::LimbType::Special), 0);
    EXPECT_EQ(prices.GetPriceForSell(Enums::LimbType::Special), 0);
    EXPECT_EQ(Inventory::ItemPriceData{}.GetPrice(Enums::LimbType::Melee), 0);
}

// Every kind the fight's player can carry, at every rarity: each item is found by its own Path,
// has levels 1 to 8 with a limb of its kind, and grows stronger with level and rarity.
TEST(ItemAssets, EveryKindAndRarityIsAnItemFoundByItsOwnPathThatGrowsWithLevelAndRarity) {
    RegisterGameTypes();
    Tests::TempPreferences preferences;
    Scenes::SceneRuntime scenes;
    Scenes::Scene& scene = scenes.CreateScene("Check");
    // The typeIndex column is the number that the limb's own attack controller must carry. It is
    // not the row's position, as Special has 4.
    const struct {
        const char* kind;
        Enums::LimbType type;
        int32_t typeIndex;
    } kinds[] = {{"Melee", Enums::LimbType::Melee, 0}, {"Range", Enums::LimbType::Range, 1}, {"Special", Enums::LimbType::Special, 4}};
    const struct {
        const char* name;
        Enums::LimbLevel level;
    } rarities[] = {{"Common", Enums::LimbLevel::Common}, {"Rare", Enums::LimbLevel::Rare}, {"Legend", Enums::LimbLevel::Legend}};
    const auto prices = Scenes::Resources::Load<Inventory::ItemPriceData>("Items/ItemPrice");
    for (const auto& kind : kinds) {
        EXPECT_GT(prices->GetPrice(kind.type), 0) << kind.kind;
        // Starts again for each kind, so a rarity is compared only with the one below it in the
        // same kind, and Common with none.
        const InventoryItemData* weaker = nullptr;
        for (const auto& rarity : rarities) {
            const std::string path = std::string("Items/") + kind.kind + "/" + kind.kind + rarity.name;
            SCOPED_TRACE(path);
            const auto item = Scenes::Resources::Load<InventoryItemData>(path);
            EXPECT_EQ(item->Path(), path);
            EXPECT_EQ(item->LimbType(), kind.type);
            EXPECT_EQ(item->LimbLevel(), rarity.level);
            const DataContainers::LimbStatsData* previous = nullptr;
            for (int32_t level = 1; level <= 8; ++level) {
                const Inventory::ItemLevelData* entry = item->GetItemLevelData(level);
                // This has to stop the test, because the entry is dereferenced in the next line.
                ASSERT_NE(entry, nullptr) << "level " << level;
                const DataContainers::LimbStatsData& stats = *entry->LimbStatsData();
                if (previous) {
                    EXPECT_GT(stats.Damage(), previous->Damage()) << "level " << level;
                    EXPECT_GT(stats.Health(), previous->Health()) << "level " << level;
                    // The attack time may stay the same from one level to the next but must not
                    // rise, while damage and health have to grow at every step.
                    EXPECT_LE(stats.AttackTime(), previous->AttackTime()) << "level " << level;
                }
                if (weaker) {
                    // Rarities are compared at equal levels, for example Rare at level 3 with
                    // Common at level 3.
                    const DataContainers::LimbStatsData& below = *weaker->GetItemLevelData(level)->LimbStatsData();
                    EXPECT_GT(stats.Damage(), below.Damage()) << "level " << level;
                    EXPECT_GT(stats.Health(), below.Health()) << "level " << level;
                }
                previous = &stats;
                EXPECT_FALSE(entry->LimbSprite().empty());
                // The limb is really built for each level, 72 in all, since a wrong object path or
                // a missing controller would not show in the item's data.
                Scenes::SceneObject& limb = Scenes::Instantiate(entry->LimbObject(), scene);
                const auto* attacker = limb.GetComponent<Controllers::BaseAttackLimbController>();
                ASSERT_NE(attacker, nullptr) << entry->LimbObject().Path;
                EXPECT_EQ(attacker->_typeIndex, kind.typeIndex) << entry->LimbObject().Path;
                EXPECT_NE(limb.GetComponent<Controllers::LimbController>(), nullptr) << entry->LimbObject().Path;
            }
            weaker = item.get();
        }
    }
}

}  // namespace
