// The lobby rebuilt from its slot records: the first start's empty records, a restart giving back
// every icon, lock and limb exactly, records from older builds, and records naming an item the
// inventory does not have.
#include <gtest/gtest.h>

#include <spdlog/fmt/fmt.h>

#include "engine/scene/Resources.h"
#include "game/lobby/character/FightButton.h"
#include "game/lobby/slots/CharacterSlotController.h"
#include "tests/game/lobby/MenuFixture.h"

namespace Velmora::Tests {
namespace {

const char* const Blade = "Items/Melee/MeleeCommon";
const char* const Mortar = "Items/Range/RangeCommon";
const char* const Wand = "Items/Special/SpecialLegend";

class LobbyRestore : public MenuFixture {
protected:
    int FightCount() { return Object("MenuCanvas/FightButton").GetComponent<Lobby::FightButton>()->AttachedLimbCount(); }
    size_t LimbsOn(int area) { return Object("Character/LimbArea_" + std::to_string(area)).GetTransform().Children().size(); }
    // What a player sees: every slot's icon as item and level, and each slot's lock.
    std::vector<std::string> Picture() {
        std::vector<std::string> seen;
        const auto look = [&](const std::string& path) {
            Slots::ItemController* icon = Icon(path);
            seen.push_back(fmt::format("{}{}{}", path, Slot(path).IsLocked() ? " locked" : "",
                                       icon ? fmt::format(" {}@{}", icon->Path(), icon->ItemLevel()) : ""));
        };
        for (int i = 0; i < 16; ++i) look(InventorySlot(i));
        for (int i = 0; i < 4; ++i) look(CharacterSlot(i));
        return seen;
    }
};

TEST_F(LobbyRestore, TheFirstStartWritesEverySlotsEmptyRecordWithTheScenesLocks) {
    Open();
    for (int i = 0; i < 16; ++i) {
        const std::string expected =
            std::string(R"({"ItemLevel":1,"LimbLevel":0,"LimbType":0,"IsLock":)") + (i >= 10 ? "1" : "0") + R"(,"ID":0,"Path":""})";
        EXPECT_EQ(Stored("InventorySlot_" + std::to_string(i)), expected) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Stored("CharacterSlot_" + std::to_string(i)), R"({"ItemLevel":1,"LimbLevel":0,"LimbType":0,"IsLock":0,"ID":0,"Path":""})");
    EXPECT_EQ(preferences.Store().GetInt("FIRST_GAME_516", 0), 1);
    EXPECT_EQ(Icons(), 0);
    EXPECT_TRUE(Complaints().empty());
}

TEST_F(LobbyRestore, ARestartGivesBackEveryIconLockAndLimbExactly) {
    Seed(2, Blade, 3);
    Seed(4, Wand, 7);
    Seed(7, Mortar, 1);
    Open();
    DragIcon(InventorySlot(2), Centre(CharacterSlot(1)));
    DragIcon(InventorySlot(7), Centre(CharacterSlot(3)));
    DragIcon(InventorySlot(4), Centre(InventorySlot(9)));
    Slot(InventorySlot(12)).UnLock();
    Slot(InventorySlot(12)).LockDataSave();
    const std::vector<std::string> before = Picture();
    const std::string area1 = Stored("LimbArea_1"), area3 = Stored("LimbArea_3");
    ASSERT_EQ(FightCount(), 2);

    Restart();

    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Icons(), 3);
    EXPECT_EQ(Stored("LimbArea_1"), area1);
    EXPECT_EQ(Stored("LimbArea_3"), area3);
    EXPECT_EQ(Stored("LimbArea_0"), "<absent>");
    EXPECT_EQ(LimbsOn(1), 1u);
    EXPECT_EQ(LimbsOn(3), 1u);
    EXPECT_EQ(LimbsOn(0) + LimbsOn(2), 0u);
    EXPECT_EQ(FightCount(), 2) << "counted afresh, once each";
    EXPECT_FALSE(Object(InventorySlot(12) + "/Lock").ActiveSelf());
    EXPECT_TRUE(Object(InventorySlot(13) + "/Lock").ActiveSelf());
    EXPECT_TRUE(Complaints().empty());
}

// A record's Path picks the asset when it names one of the inventory's items of the record's kind
// and rarity; without one (records of older builds) the first such item is taken, and a Path that
// is no item here (a file path, another rarity's item) is logged and treated the same way. A kind
// of 0 only restores the lock.
TEST_F(LobbyRestore, ARecordsItemComesFromItsPathAmongTheInventorysItemsElseFromItsKindAndRarity) {
    struct Case {
        const char* name;
        std::string stored;
        const char* restored;  // the icon's asset, or null for none
        int32_t level;
        bool locked;
        bool warns;
    } cases[] = {
        {"with its Path", R"({"ItemLevel":4,"LimbLevel":1,"LimbType":2,"IsLock":0,"ID":9,"Path":"Items/Range/RangeCommon"})", Mortar, 4, false, false},
        {"an older record without Path", R"({"ItemLevel":2,"LimbLevel":1,"LimbType":1,"IsLock":0,"ID":3})", Blade, 2, false, false},
        {"a file path", R"({"ItemLevel":2,"LimbLevel":1,"LimbType":1,"IsLock":0,"ID":3,"Path":"/tmp/Items/Melee/MeleeRare.json"})", Blade, 2, false, true},
        {"another rarity's item", R"({"ItemLevel":2,"LimbLevel":1,"LimbType":1,"IsLock":0,"ID":3,"Path":"Items/Melee/MeleeRare"})", Blade, 2, false, true},
        {"no kind, locked", R"({"ItemLevel":1,"LimbLevel":0,"LimbType":0,"IsLock":1,"ID":0})", nullptr, 0, true, false},
        {"a damaged record", R"({"ItemLevel":"two"})", nullptr, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t earlier = Complaints().size();
        preferences.Store().SetString("InventorySlot_0", c.stored);
        preferences.Store().SetInt("FIRST_GAME_516", 1);
        Open();
        Slots::ItemController* icon = Icon(InventorySlot(0));
        if (c.restored) {
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->Path(), c.restored);
            EXPECT_EQ(icon->ItemData.Get(), Scenes::Resources::Load<Inventory::InventoryItemData>(c.restored).get());
            EXPECT_EQ(icon->ItemLevel(), c.level);
        } else {
            EXPECT_EQ(icon, nullptr);
        }
        EXPECT_EQ(Slot(InventorySlot(0)).IsLocked(), c.locked);
        EXPECT_EQ(Complaints().size() - earlier, c.warns ? 1u : 0u);
    }
}

// A long session through the interface, the lobby closed and opened again after every change:
// each time it comes back exactly as it was left (icons, locks, worn limbs, gold).
class LobbySession : public LobbyRestore {
protected:
    void Click(const std::string& path) {
        const float2 at = Centre(path);
        events.ProcessPointer(0, at, true);
        events.ProcessPointer(0, at, false);
        RunFor(0.2f);  // past the purchase buttons' pause
    }
    std::vector<std::string> Saved() {
        std::vector<std::string> saved = Picture();
        saved.push_back("gold " + Stored("MainCurrency"));
        for (int i = 0; i < 4; ++i) saved.push_back(Stored("LimbArea_" + std::to_string(i)));
        return saved;
    }
    void ExpectTheSameAfterARestart(const char* after) {
        const std::vector<std::string> left = Saved();
        Restart();
        EXPECT_EQ(Saved(), left) << "after " << after;
    }
};

TEST_F(LobbySession, EveryChangeReadsBackExactlyAfterARestart) {
    SeedCharacterSlots({{"LimbArea_0", Blade, 1}});
    preferences.Store().SetString("MainCurrency", "4000");
    Open();

    for (int i = 10; i < 16; ++i) Click(InventorySlot(i));
    for (int i = 10; i < 16; ++i) EXPECT_FALSE(Slot(InventorySlot(i)).IsLocked()) << i;
    ExpectTheSameAfterARestart("buying every locked slot");

    // 4000 - 2700 for the slots leaves 1300: thirteen blades, then the gold runs out.
    for (int i = 0; i < 15; ++i) Click("MenuCanvas/Shop/BuyMelee");
    EXPECT_EQ(Stored("MainCurrency"), "0");
    EXPECT_EQ(Icons(), 14);
    ExpectTheSameAfterARestart("buying until the gold ran out");

    // Two level-7 blades of one asset merge into the top level; two at the top do not.
    for (int slot : {0, 1, 2, 3}) Seed(slot, Blade, 7);
    Restart();
    DragIcon(InventorySlot(1), Centre(InventorySlot(0)));
    ASSERT_NE(Icon(InventorySlot(0)), nullptr);
    EXPECT_EQ(Icon(InventorySlot(0))->ItemLevel(), 8);
    DragIcon(InventorySlot(3), Centre(InventorySlot(2)));
    DragIcon(InventorySlot(2), Centre(InventorySlot(0)));
    EXPECT_EQ(Icon(InventorySlot(0))->ItemLevel(), 8);
    EXPECT_EQ(Icon(InventorySlot(2))->ItemLevel(), 8) << "two at the top level stay two";
    ExpectTheSameAfterARestart("merging to the top level");

    // The one limb on the character cannot be sold; an item in the inventory can't either then.
    Press(Centre(*Icon(CharacterSlot(0))->rectTransform), 0.1f);
    Click("OverlayCanvas/SlotInformation/Panel/Window/Sell");
    EXPECT_NE(Icon(CharacterSlot(0)), nullptr);
    EXPECT_EQ(Stored("MainCurrency"), "0");
    ExpectTheSameAfterARestart("refusing to sell the last limb");
}

}  // namespace
}  // namespace Velmora::Tests
