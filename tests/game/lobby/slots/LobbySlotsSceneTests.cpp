// The slots in a small lobby of their own, with item data the real game does not have: two items
// of one kind and rarity, an item whose levels stop short of the top, and a slot that was never
// enabled when the lobby was restored.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/lobby/slots/InventorySlotController.h"
#include "game/lobby/slots/ItemController.h"
#include "game/lobby/slots/SlotData.h"
#include "game/persistence/DataController.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {
namespace {

// An item of `levels` levels, each on the same stats and limb object.
std::string Item(const std::string& name, int levels) {
    std::string entries;
    for (int level = 1; level <= levels; ++level)
        entries += (level > 1 ? ", " : "") + std::string(R"({"limbStatsData": {"asset": "Items/Stats"}, "limbObject": {"template": "Limb"}, "itemLevel": )") +
                   std::to_string(level) + "}";
    return R"({"type": "InventoryItemData", "limbType": "Melee", "limbLevel": "Common", "_path": "Items", "_name": ")" + name +
           R"(", "itemLevelDatas": [)" + entries + "]}";
}

std::string SlotObject(int index, bool active) {
    const std::string name = "Slot_" + std::to_string(index);
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform", "AnchoredPosition": [)" + std::to_string(-600 + index * 200) +
           R"(, 0], "SizeDelta": [150, 150]}, {"type": "Image", "Shape": "RoundedRectangle"}, {"type": "InventorySlotController"}]})";
}

class LobbySlotsScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        assets.Write("Resources/Items/Stats.json", R"({"type": "LimbStatsData", "_damage": 1, "_moveSpeed": 1, "_health": 10, "_attackTime": 1})");
        assets.Write("Templates/Limb.json", R"({"name": "Limb", "components": []})");
        assets.Write("Resources/Items/BladeA.json", Item("BladeA", 8));
        assets.Write("Resources/Items/BladeB.json", Item("BladeB", 8));
        assets.Write("Resources/Items/Short.json", Item("Short", 2));
        std::string slots, refs;
        for (int i = 0; i < 6; ++i) {
            slots += (i ? ",\n" : "") + SlotObject(i, i != 5);
            refs += std::string(i ? ", " : "") + R"({"ref": "Canvas/Slot_)" + std::to_string(i) + R"("})";
        }
        assets.Write("Scenes/Lobby.json", R"({"name": "Lobby", "objects": [
  {"name": "Inventory", "components": [{"type": "InventoryManager", "oldItemAttach": {
    "inventorySlots": [)" + refs + R"(],
    "itemDatas": [{"asset": "Items/BladeA"}, {"asset": "Items/BladeB"}, {"asset": "Items/Short"}],
    "itemTemplate": {"ref": "Canvas/Icons/Icon"}, "itemContainer": {"ref": "Canvas/Icons"}}}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1920, 1080], "MatchWidthOrHeight": 0.5}, {"type": "RectTransform"}],
   "children": [)" + slots + R"(,
    {"name": "Icons", "components": [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]}], "children": [
      {"name": "Icon", "active": false, "components": [{"type": "RectTransform", "SizeDelta": [120, 120]}, {"type": "CanvasGroup"},
        {"type": "Image", "Shape": "RoundedRectangle"}, {"type": "ItemController"}, {"type": "ItemSlotController"}]}]}]}]})");
        scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
    }
    void Open() {
        scenes.LoadScene("Lobby");
        Frame();
    }
    void Frame() {
        scenes.BeginFrame(1.0f / 30.0f);
        scenes.Update();
        scenes.LateUpdate();
        scenes.EndOfFrame();
    }
    Slots::InventorySlotController& Slot(int index) {
        return *scenes.FindObject("Canvas")->FindChild("Slot_" + std::to_string(index))->GetComponent<Slots::InventorySlotController>();
    }
    Slots::ItemController* Icon(int index) { return Slot(index).IsEmpty() ? nullptr : Slot(index).CurrentItem(); }
    static float2 Centre(const Ui::RectTransform& rect) {
        const Render::Rect2D screen = rect.ScreenRect();
        return {screen.X + screen.Width * 0.5f, screen.Y + screen.Height * 0.5f};
    }
    void Drag(int from, int to) {
        const float2 a = Centre(*Icon(from)->rectTransform), b = Centre(*Slot(to).slotRectTransform);
        events.ProcessPointer(0, a, true);
        Frame();
        events.ProcessPointer(0, (a + b) * 0.5f, true);
        Frame();
        events.ProcessPointer(0, b, true);
        Frame();
        events.ProcessPointer(0, b, false);
        Frame();
    }
    void Seed(int index, const std::string& name, int32_t level) {
        Data::DataController().SetData("Slot_" + std::to_string(index), Slots::SlotData{level, 1, 1, 0, 0, "Items/" + name});
        ::Velmora::Prefs::PreferenceStore::Current()->SetInt("FIRST_GAME_516", 1);
    }
    std::string Stored(int index) { return preferences.Store().GetString("Slot_" + std::to_string(index), "<absent>"); }

    TempAssetRoot assets;
    LogCapture log{"%l: %v"};
    TempPreferences preferences;
    Scenes::SceneRuntime scenes;
    Ui::EventSystem events{scenes};
};

// A purchase may hand out either of two items of one kind and rarity; after a restart each slot
// must hold the very item it was given, not the first of its kind.
TEST_F(LobbySlotsScene, EachOfTwoItemsOfOneKindAndRarityComesBackAsItself) {
    Seed(0, "BladeB", 2);
    Seed(1, "BladeA", 3);
    Open();
    EXPECT_EQ(Icon(0)->Path(), "Items/BladeB");
    EXPECT_EQ(Icon(1)->Path(), "Items/BladeA");
    Drag(0, 2);
    EXPECT_EQ(Stored(2).find(R"("Path":"Items/BladeB")") != std::string::npos, true) << Stored(2);
    Open();
    ASSERT_NE(Icon(2), nullptr);
    EXPECT_EQ(Icon(2)->Path(), "Items/BladeB");
    EXPECT_EQ(Icon(2)->ItemLevel(), 2);
}

// Equal icons of different assets of one kind and rarity are different items: they swap.
TEST_F(LobbySlotsScene, TwoItemsOfOneKindAndRarityAtOneLevelSwapRatherThanMerge) {
    Seed(0, "BladeA", 2);
    Seed(1, "BladeB", 2);
    Open();
    Drag(1, 0);
    EXPECT_EQ(Icon(0)->Path(), "Items/BladeB");
    EXPECT_EQ(Icon(1)->Path(), "Items/BladeA");
    EXPECT_EQ(Icon(0)->ItemLevel(), 2);
}

// An item whose level list ends before the top cannot be merged past its last level: the merged
// icon would show and save a level that has no stats and no limb to build.
TEST_F(LobbySlotsScene, AMergeWhoseNextLevelTheItemDoesNotHaveIsRefused) {
    Seed(0, "Short", 2);
    Seed(1, "Short", 2);
    Seed(3, "Short", 1);
    Seed(4, "Short", 1);
    Open();
    const std::string before0 = Stored(0), before1 = Stored(1);
    Drag(1, 0);
    EXPECT_EQ(Stored(0), before0);
    EXPECT_EQ(Stored(1), before1);
    ASSERT_NE(Icon(0), nullptr);
    ASSERT_NE(Icon(1), nullptr);
    EXPECT_EQ(Icon(0)->ItemLevel(), 2);
    Drag(4, 3);
    ASSERT_NE(Icon(3), nullptr);
    EXPECT_EQ(Icon(3)->ItemLevel(), 2) << "up to its last level it merges";
    EXPECT_EQ(Icon(4), nullptr);
}

// A slot whose object is inactive when the lobby opens has never been enabled; it is still
// restored, locks and saves under its own name.
TEST_F(LobbySlotsScene, ASlotThatWasNeverEnabledIsRestoredAndSavesUnderItsName) {
    preferences.Store().SetString("Slot_5", R"({"ItemLevel":4,"LimbLevel":1,"LimbType":1,"IsLock":1,"ID":0,"Path":"Items/BladeA"})");
    preferences.Store().SetInt("FIRST_GAME_516", 1);
    Open();
    Slots::InventorySlotController& hidden = Slot(5);
    EXPECT_FALSE(hidden.IsActiveAndEnabled());
    EXPECT_TRUE(hidden.IsLocked());
    ASSERT_NE(hidden.CurrentItem(), nullptr);
    EXPECT_EQ(hidden.CurrentItem()->ItemLevel(), 4);
    hidden.UnLock(true);
    hidden.LockDataSave();
    EXPECT_EQ(Stored(5), R"({"ItemLevel":4,"LimbLevel":1,"LimbType":1,"IsLock":0,"ID":)" + std::to_string(hidden.CurrentItem()->ItemData->ItemID()) +
                             R"(,"Path":"Items/BladeA"})");
}

}  // namespace
}  // namespace Velmora::Tests
