// The real Menu's information and sell panel and the stats bars, reached by tapping icons and
// clicking the panel's buttons, and what a restart reads back after buying and selling.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Slider.h"
#include "game/frontend/LimbStatsData.h"
#include "game/lobby/character/LimbStatsController.h"
#include "game/lobby/character/SlotInformation.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "game/lobby/inventory/LimbAreaModel.h"
#include "game/lobby/onboarding/OnboardingManager.h"
#include "tests/game/lobby/MenuFixture.h"

namespace Velmora::Tests {
namespace {

// These tests save limbs into slots, open the Menu and then act only through taps, clicks and
// drags, apart from setting gold, prices and the onboarding events directly. Each action is
// followed through to the places that must agree: the icon, the slot's record, the stored
// preference, the gold and the stats. Wear and Seed belong before Open, while SetGold comes after
// it because the gold is reached through a static controller of the running game. Expected stats
// are read from the item assets, so changing an asset's numbers does not break the sums.
constexpr const char* Panel = "OverlayCanvas/SlotInformation/Panel";
constexpr const char* Window = "OverlayCanvas/SlotInformation/Panel/Window";

class MenuItemPanel : public MenuFixture {
protected:
    static int32_t Gold() { return Managers::CurrencyManager::CurrencyController().Get(); }
    static void SetGold(int32_t gold) { Managers::CurrencyManager::CurrencyController().Set(gold); }
    // The record goes under the limb area's name, "LimbArea_" and the slot's number. It can be
    // called once for each slot to dress the character in several limbs.
    void Wear(int characterSlot, const std::string& path, int32_t level) {
        SeedCharacterSlots({{"LimbArea_" + std::to_string(characterSlot), path, level}});
    }
    // The press is held for a tenth of a second on the icon's centre. A failed ASSERT leaves only
    // this helper, not the test, which is why callers check the panel themselves afterwards.
    void Tap(const std::string& slotPath) {
        Slots::ItemController* icon = Icon(slotPath);
        ASSERT_NE(icon, nullptr) << slotPath;
        Press(Centre(*icon->rectTransform), 0.1f);
    }
    // Unlike Tap, this presses and releases at once and then runs a frame, so callers see the
    // click's effects when it returns.
    void Click(const std::string& path) {
        const float2 at = Centre(path);
        events.ProcessPointer(0, at, true);
        events.ProcessPointer(0, at, false);
        Frame();
    }
    bool PanelOpen() { return Object(Panel).ActiveSelf(); }
    std::string TextOf(const std::string& path) { return Object(path).GetComponent<Ui::Text>()->GetText(); }
    std::string Warning() { return TextOf("OverlayCanvas/WarningPanel/Panel/Message"); }
    Lobby::LimbStatsController& Stats() { return *Object("MenuCanvas/Stats").GetComponent<Lobby::LimbStatsController>(); }
    float Bar(const std::string& name) { return Object("MenuCanvas/Stats/" + name + "/Bar").GetComponent<Ui::Slider>()->GetValue(); }
    // The path and the level must both exist, as the results are dereferenced straight away.
    static const DataContainers::LimbStatsData& StatsOf(const std::string& path, int32_t level) {
        return *Scenes::Resources::Load<Inventory::InventoryItemData>(path)->GetItemLevelData(level)->LimbStatsData();
    }
};

TEST_F(MenuItemPanel, WithOneLimbOnTheCharacterNoItemSells) {
    Wear(0, "Items/Melee/MeleeCommon", 1);
    Seed(2, "Items/Range/RangeRare", 1);
    Open();
    SetGold(10);
    std::string warnings;
    // The inventory's item is refused as well, although selling it would leave the worn limb in
    // place: what counts is the number of limbs on the character.
    for (const std::string& slot : {CharacterSlot(0), InventorySlot(2)}) {
        SCOPED_TRACE(slot);
        Tap(slot);
        ASSERT_TRUE(PanelOpen());
        Click(std::string(Window) + "/Sell");
        // The warning panel stacks its lines while open.
        if (!warnings.empty()) warnings += '\n';
        warnings += "You cannot sell your last limb.";
        EXPECT_EQ(Warning(), warnings);
        EXPECT_NE(Icon(slot), nullptr);
        EXPECT_TRUE(Record(slot)->HoldsItem());
        EXPECT_EQ(Gold(), 10);
        Click(std::string(Window) + "/Close");
        EXPECT_FALSE(PanelOpen());
    }
}

TEST_F(MenuItemPanel, AKindPricedTwentyFiveSellsForTwelveAndThePanelSaysSo) {
    Wear(0, "Items/Melee/MeleeCommon", 1);
    Wear(1, "Items/Melee/MeleeRare", 3);
    Open();
    auto prices = std::make_shared<Inventory::ItemPriceData>();
    // An odd price shows the rounding: half of 25 is 12, not 12.5 or 13.
    prices->priceData = {{25, Enums::LimbType::Melee}};
    // The prices are swapped on the live panel before the tap, so the label is filled from them
    // when the panel opens.
    Lobby::SlotInformation::Instance()->priceData = Scenes::AssetRef<Inventory::ItemPriceData>::Of(prices);
    SetGold(5);

    Tap(CharacterSlot(1));
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(TextOf(std::string(Window) + "/Sell/Label"), "Sell <color=#FFF800> 12 </color>");
    const DataContainers::LimbStatsData& stats = StatsOf("Items/Melee/MeleeRare", 3);
    EXPECT_EQ(TextOf(std::string(Window) + "/Health/Value"), "+" + std::to_string(stats.Health()));
    EXPECT_EQ(TextOf(std::string(Window) + "/Damage/Value"), "+" + std::to_string(stats.Damage()));
    EXPECT_EQ(TextOf(std::string(Window) + "/Speed/Value"), "+1");

    const int icons = Icons();
    Click(std::string(Window) + "/Sell");
    Frame();
    EXPECT_FALSE(PanelOpen());
    // The 5 gold set above and the 12 from the sale make 17, and the stored text must already
    // agree without a restart.
    EXPECT_EQ(Gold(), 17);
    EXPECT_EQ(Stored("MainCurrency"), "17");
    EXPECT_EQ(Icon(CharacterSlot(1)), nullptr);
    EXPECT_EQ(Icons(), icons - 1);
    EXPECT_FALSE(Record(CharacterSlot(1))->HoldsItem());
    // The sale removes the area's key altogether, where a saved empty item would leave a record
    // with an empty path.
    EXPECT_EQ(Stored("LimbArea_1"), "<absent>");
    EXPECT_EQ(Stats().AttachedLimbCount(), 1);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(MenuItemPanel, DuringTheOnboardingATapOpensNoPanel) {
    Seed(0, "Items/Melee/MeleeCommon", 1);
    Open();
    // The onboarding's static events are raised by hand, which spares the test from playing the
    // onboarding through.
    Onboarding::OnboardingManager::OnboardingStart.Invoke();
    Tap(InventorySlot(0));
    EXPECT_FALSE(PanelOpen());
    Onboarding::OnboardingManager::OnboardingFinish.Invoke();
    // The same tap on the same slot now opens the panel, which shows that the first one did hit
    // the icon and was ignored.
    Tap(InventorySlot(0));
    EXPECT_TRUE(PanelOpen());
}

TEST_F(MenuItemPanel, MergingTwoLimbsOnTheCharacterLeavesTheStatsSumsRight) {
    Wear(0, "Items/Melee/MeleeCommon", 2);
    Wear(1, "Items/Melee/MeleeCommon", 2);
    Wear(2, "Items/Range/RangeCommon", 1);
    Open();
    const auto& common2 = StatsOf("Items/Melee/MeleeCommon", 2);
    const auto& range1 = StatsOf("Items/Range/RangeCommon", 1);
    EXPECT_FLOAT_EQ(Stats().HealthValue(), float(2 * common2.Health() + range1.Health()));
    // Two equal limbs of level 2 become one of level 3 in the target slot. The sums must lose both
    // old limbs and gain the new one exactly once.
    DragIcon(CharacterSlot(0), Centre(CharacterSlot(1)));
    ASSERT_EQ(Icon(CharacterSlot(0)), nullptr);
    ASSERT_EQ(Icon(CharacterSlot(1))->ItemLevel(), 3);
    const auto& common3 = StatsOf("Items/Melee/MeleeCommon", 3);
    EXPECT_FLOAT_EQ(Stats().HealthValue(), float(common3.Health() + range1.Health()));
    EXPECT_FLOAT_EQ(Stats().DamageValue(), float(common3.Damage() + range1.Damage()));
    EXPECT_FLOAT_EQ(Stats().SpeedValue(), common3.MoveSpeed() + range1.MoveSpeed());
    EXPECT_FLOAT_EQ(Bar("Health"), Stats().HealthValue());
    EXPECT_FLOAT_EQ(Bar("Damage"), Stats().DamageValue());
    // The speed bar ends at 4, so a larger sum is shown as 4 while the controller keeps the full
    // value.
    EXPECT_FLOAT_EQ(Bar("Speed"), std::min(Stats().SpeedValue(), 4.0f));
    EXPECT_EQ(Stats().AttachedLimbCount(), 2);
}

TEST_F(MenuItemPanel, ARestartAfterBuyingAndSellingReadsBackTheSlotsTheLimbAreasAndTheGold) {
    Wear(0, "Items/Melee/MeleeCommon", 1);
    Wear(3, "Items/Special/SpecialRare", 2);
    Seed(1, "Items/Range/RangeCommon", 5);
    Open();
    SetGold(1000);
    Click("MenuCanvas/Shop/BuyRange");
    RunFor(0.2f);
    Click("MenuCanvas/Shop/BuySpecial");
    Click(InventorySlot(10));
    // Slot 0 still wears its limb, so this is not the last one and the sale goes through.
    Tap(CharacterSlot(3));
    Click(std::string(Window) + "/Sell");
    Frame();
    // Only inventory slot 1 was seeded, so the icon in slot 0 is one bought in this test, and
    // dragging it puts a bought limb among the saved ones.
    DragIcon(InventorySlot(0), Centre(CharacterSlot(2)));

    struct Held {
        std::string path;
        int32_t level;
        bool locked;
        bool operator==(const Held&) const = default;
    };
    // Takes down the whole state under one key per place, so two pictures can be compared entry by
    // entry. An empty slot is an empty path with level 0, and a limb area keeps its raw saved text
    // in the path field.
    const auto picture = [&] {
        std::map<std::string, Held> held;
        for (int slot = 0; slot < 16; ++slot) {
            Slots::ItemController* icon = Icon(InventorySlot(slot));
            held[InventorySlot(slot)] = {icon ? icon->Path() : "", icon ? icon->ItemLevel() : 0, Slot(InventorySlot(slot)).IsLocked()};
        }
        for (int slot = 0; slot < 4; ++slot) {
            Slots::ItemController* icon = Icon(CharacterSlot(slot));
            held[CharacterSlot(slot)] = {icon ? icon->Path() : "", icon ? icon->ItemLevel() : 0, false};
            held["LimbArea_" + std::to_string(slot)] = {Stored("LimbArea_" + std::to_string(slot)), 0, false};
        }
        return held;
    };
    const std::map<std::string, Held> before = picture();
    const int32_t gold = Gold();
    // The two purchases and the click on inventory slot 10 cost 600 together and the sale brings
    // 125, which leaves 525.
    EXPECT_EQ(gold, 1000 - 150 - 250 - 200 + 125);
    // If the drag had failed, the slot would be empty both before and after the restart and the
    // comparison would still pass.
    EXPECT_EQ(before.at(CharacterSlot(2)).path.empty(), false);
    Restart();
    EXPECT_EQ(Gold(), gold);
    const std::map<std::string, Held> after = picture();
    for (const auto& [where, held] : before) {
        EXPECT_EQ(after.at(where).path, held.path) << where;
        EXPECT_EQ(after.at(where).level, held.level) << where;
        EXPECT_EQ(after.at(where).locked, held.locked) << where;
    }
    // The limbs left are the one in slot 0 and the one dragged to slot 2, as slot 3 was sold.
    EXPECT_EQ(Stats().AttachedLimbCount(), 2);
}

TEST_F(MenuItemPanel, DraggingOverTheCharacterTurnsItAndTheResetButtonStandsItAsTheLobbyOpened) {
    Open();
    Scenes::Transform& character = Object("Character").GetTransform();
    const quaternion start = character.Rotation();
    Drag(Centre("MenuCanvas/CharacterTurn"), Centre("MenuCanvas/CharacterTurn") + float2(120.0f, 0.0f));
    // The drag must have turned the character by more than about 1.6 degrees, otherwise the reset
    // would have nothing to undo.
    ASSERT_LT(std::abs(glm::dot(character.Rotation(), start)), 1.0f - 1e-4f);
    Click("MenuCanvas/ResetTurn");
    // The comparison is with the rotation noted after Open, not with an upright one, as the
    // character need not start out unturned.
    EXPECT_GT(std::abs(glm::dot(character.Rotation(), start)), 1.0f - 1e-5f);
}

}  // namespace
}  // namespace Velmora::Tests
