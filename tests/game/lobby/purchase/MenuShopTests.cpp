// The lobby's shop in the real Menu: the purchase buttons, the locked slots' buy buttons and the
// onboarding's free items, clicked and raised as a player and the onboarding would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/lobby/currency/CurrencyManager.h"
#include "game/lobby/onboarding/OnboardingStateDefaultItem.h"
#include "game/lobby/purchase/PurchaseProgress.h"
#include "game/lobby/purchase/PurchaseSucces.h"
#include "game/lobby/purchase/SlotLocker.h"
#include "tests/game/lobby/MenuFixture.h"

namespace Velmora::Tests {
namespace {

using Enums::LimbLevel;
using Enums::LimbType;

// Drives the Menu's shop by clicks and static events, then compares what must agree after each
// deal: the gold in memory and in the store, the icon in the slot, the slot's saved record and the
// warning shown. OpenWith lets a test alter the shop's data before its first frame; the other
// tests use the Menu as it is. Saved slots are seeded before the Menu is opened or restarted, and
// gold is set after that.
class MenuShop : public MenuFixture {
protected:
    // Loads the Menu and lets `tune` change the shop's designer data before its first frame.
    void OpenWith(const std::function<void(Purchase::PurchaseProgress&)>& tune) {
        // The current builder is captured into real before SetSceneBuilder replaces it, so the
        // wrapper calls the genuine one and not itself.
        scenes.SetSceneBuilder([real = Scenes::SceneLoader::Builder(), this](Scenes::SceneRuntime& runtime, Scenes::Scene& scene) {
            loads.push_back(scene.Name());
            // A load of "Game" is noted but not built, so the fight's scene stays empty.
            if (scene.Name() != "Game") real(runtime, scene);
        });
        scenes.LoadScene("Menu");
        // The shop's component can be found as soon as LoadScene returns; the frame comes after
        // tune so that the shop starts with the altered data.
        tune(Shop());
        Frame();
    }
    Purchase::PurchaseProgress& Shop() { return *Object("PurchaseProgress").GetComponent<Purchase::PurchaseProgress>(); }
    static int32_t Gold() { return Managers::CurrencyManager::CurrencyController().Get(); }
    static void SetGold(int32_t gold) { Managers::CurrencyManager::CurrencyController().Set(gold); }

    // The point is worked out once, so press and release land on the same spot even if the press
    // changes the layout.
    void Click(const std::string& path) {
        const float2 at = Centre(path);
        events.ProcessPointer(0, at, true);
        events.ProcessPointer(0, at, false);
        // Past the purchase buttons' double-tap guard.
        RunFor(0.2f);
    }
    void Buy(const std::string& kind) { Click("MenuCanvas/Shop/Buy" + kind); }
    // Gives the text alone, not whether the panel is showing.
    std::string Warning() { return Object("OverlayCanvas/WarningPanel/Panel/Message").GetComponent<Ui::Text>()->GetText(); }
    // Broken designer data must not cost the player gold: the item is drawn before paying.
    void ExpectRefusedForBrokenData(const std::function<void(Purchase::PurchaseProgress&)>& breakData, const std::string& field) {
        OpenWith(breakData);
        // Well above the melee price of 100, so a refusal cannot be put down to missing gold.
        SetGold(500);
        // Broken data may already be reported while the Menu opens. Counting first isolates the
        // one line that the purchase adds.
        const size_t complaints = Complaints().size();
        Buy("Melee");
        EXPECT_EQ(Gold(), 500);
        EXPECT_EQ(Stored("MainCurrency"), "500");
        EXPECT_EQ(Icon(InventorySlot(0)), nullptr);
        // The slot's record exists even when the slot is empty, so the check is whether it holds
        // an item.
        EXPECT_FALSE(Record(InventorySlot(0))->HoldsItem());
        const std::vector<std::string> lines = Complaints();
        ASSERT_EQ(lines.size(), complaints + 1);
        EXPECT_NE(lines.back().find(field), std::string::npos) << lines.back();
    }
    void FillUnlockedSlots() {
        // Slots 0 to 9 are the ones open from the start; 10 is the first locked one. Call this
        // before Open or Restart, which bring the seeded items into the Menu.
        for (int slot = 0; slot < 10; ++slot) Seed(slot, "Items/Melee/MeleeCommon", 1);
    }
};


TEST_F(MenuShop, FourPurchasesFromADeckOfThreeCommonAndOneRareGiveThreeCommonAndOneRare) {
    OpenWith([](Purchase::PurchaseProgress& shop) {
        auto deck = std::make_shared<Purchase::ItemGenerateRates>();
        // Four cards for four purchases: drawn without being put back, they must come out as three
        // common and one rare. Independent draws at the same odds would often give other totals.
        deck->itemGenerateRate = {{LimbLevel::Common, 3}, {LimbLevel::Rare, 1}};
        shop.itemGenerateRate = Scenes::AssetRef<Purchase::ItemGenerateRates>::Of(deck);
    });
    SetGold(1000);
    for (int purchase = 0; purchase < 4; ++purchase) Buy("Melee");
    std::vector<LimbLevel> bought;
    // The purchases fill the slots in order from 0, while the order of the rarities is left to the
    // draw, which is why they are collected and counted.
    for (int slot = 0; slot < 4; ++slot) {
        Slots::ItemController* icon = Icon(InventorySlot(slot));
        ASSERT_NE(icon, nullptr) << slot;
        EXPECT_EQ(icon->LimbType(), LimbType::Melee);
        EXPECT_EQ(icon->ItemLevel(), 1);
        bought.push_back(icon->LimbLevel());
        ASSERT_TRUE(Record(InventorySlot(slot)));
        // The saved record must name the same asset as the icon, or the slot would hold a
        // different limb on the next visit.
        EXPECT_EQ(Record(InventorySlot(slot))->Path, icon->Path());
    }
    EXPECT_EQ(std::count(bought.begin(), bought.end(), LimbLevel::Common), 3);
    EXPECT_EQ(std::count(bought.begin(), bought.end(), LimbLevel::Rare), 1);
    // Each purchase costs 100, whichever rarity is drawn: 1000 becomes 600.
    EXPECT_EQ(Gold(), 1000 - 4 * 100);
    EXPECT_EQ(Icon(InventorySlot(4)), nullptr);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(MenuShop, APurchaseTakesThePriceAndGoldEqualToItIsEnough) {
    Open();
    // Exactly the price of a range limb, so a comparison that asked for more than the price would
    // refuse the first purchase.
    SetGold(150);
    Buy("Range");
    ASSERT_NE(Icon(InventorySlot(0)), nullptr);
    EXPECT_EQ(Icon(InventorySlot(0))->LimbType(), LimbType::Range);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Stored("MainCurrency"), "0");
    Buy("Range");
    // With 0 gold left the second purchase is refused, and the next free slot stays empty.
    EXPECT_EQ(Icon(InventorySlot(1)), nullptr);
    EXPECT_EQ(Warning(), "You don't have enough gold");
}

TEST_F(MenuShop, WithNoFreeSlotAndNoGoldOnlyTheMissingSlotIsShown) {
    FillUnlockedSlots();
    Open();
    // Both reasons for a refusal hold at once, so the warning shows which is reported first: the
    // missing slot.
    SetGold(0);
    const int icons = Icons();
    Buy("Special");
    EXPECT_EQ(Warning(), "You don't have empty slot");
    EXPECT_EQ(Icons(), icons);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(MenuShop, WithNoAssetOfTheKindTheMeleePurchaseIsRefusedWithAnErrorAndCostsNothing) {
    ExpectRefusedForBrokenData([](Purchase::PurchaseProgress& shop) {
        // Takes out the melee items and leaves the other kinds, so the list is not empty but has
        // nothing for the button pressed.
        std::erase_if(shop.itemDatas, [](const auto& item) { return item->LimbType() == LimbType::Melee; });
    }, "itemDatas");
}

TEST_F(MenuShop, WithADeckOfNoCardThePurchaseIsRefusedWithAnErrorAndCostsNothing) {
    ExpectRefusedForBrokenData([](Purchase::PurchaseProgress& shop) {
        // A deck is present but has no cards in it, which is a different case from having no deck
        // assigned.
        shop.itemGenerateRate = Scenes::AssetRef<Purchase::ItemGenerateRates>::Of(std::make_shared<Purchase::ItemGenerateRates>());
    }, "itemGenerateRate");
}

TEST_F(MenuShop, AnOnboardingItemFillsALockedSlotUnlocksItAndCostsNothing) {
    Open();
    // Less than a range limb's 150, so the item would be refused if it were paid for.
    SetGold(40);
    Slots::InventorySlotController& locked = Slot(InventorySlot(10));
    ASSERT_TRUE(locked.IsLocked());
    std::vector<std::string> filled;
    const auto listener = Core::Event<Slots::InventorySlotController&>::Handler::FromCallable(
        [&](Slots::InventorySlotController& slot) { filled.push_back(slot.GetID()); });
    Purchase::PurchaseSucces::Succesed.Add(listener);
    Onboarding::OnboardingStateDefaultItem::ItemGenerate.Invoke(LimbType::Range, locked);
    // Removed in the same test, since the event is static and the handler refers to a local list.
    Purchase::PurchaseSucces::Succesed.Remove(listener);
    EXPECT_FALSE(locked.IsLocked());
    ASSERT_NE(Icon(InventorySlot(10)), nullptr);
    EXPECT_EQ(Icon(InventorySlot(10))->LimbType(), LimbType::Range);
    EXPECT_EQ(Gold(), 40);
    ASSERT_TRUE(Record(InventorySlot(10)));
    EXPECT_EQ(Record(InventorySlot(10))->IsLock, 0);
    EXPECT_EQ(Record(InventorySlot(10))->LimbType, int32_t(LimbType::Range));
    // The purchase notice goes out once and names the filled slot, which is what the onboarding's
    // purchase step waits for.
    EXPECT_EQ(filled, std::vector<std::string>{"InventorySlot_10"});
    // The item goes to the slot asked for, although slot 0 is open and free.
    EXPECT_EQ(Icon(InventorySlot(0)), nullptr);
}

TEST_F(MenuShop, AFreeItemForAnOccupiedSlotIsSkippedAndTheHeldIconStays) {
    // Rare, melee and level 4, so it differs in each respect from the range item requested below.
    Seed(3, "Items/Melee/MeleeRare", 4);
    Open();
    Slots::ItemController* held = Icon(InventorySlot(3));
    ASSERT_NE(held, nullptr);
    const int icons = Icons();
    Onboarding::OnboardingStateDefaultItem::ItemGenerate.Invoke(LimbType::Range, Slot(InventorySlot(3)));
    Frame();
    // Compares the pointers: the same icon object must still be there, not an equal one put in its
    // place.
    EXPECT_EQ(Icon(InventorySlot(3)), held);
    EXPECT_EQ(Icons(), icons);
    EXPECT_EQ(Record(InventorySlot(3))->ItemLevel, 4);
    EXPECT_EQ(Complaints().size(), 1u);
}

TEST_F(MenuShop, ALockedSlotIsBoughtOnceForItsPriceAndTooLittleGoldChangesNothingButTheWarning) {
    Open();
    EXPECT_EQ(Object(InventorySlot(10) + "/Price").GetComponent<Ui::Text>()->GetText(), "200");
    EXPECT_EQ(Object(InventorySlot(15) + "/Price").GetComponent<Ui::Text>()->GetText(), "700");
    std::vector<std::string> unlocked;
    const auto listener = Core::Event<Slots::InventorySlotController&>::Handler::FromCallable(
        [&](Slots::InventorySlotController& slot) { unlocked.push_back(slot.GetID()); });
    Purchase::SlotLocker::SlotUnlocked.Add(listener);

    // One gold short of the price of 200.
    SetGold(199);
    // A copy from before the click, so the refused attempt can be compared with the record as it
    // was.
    const std::optional<Slots::SlotData> before = Record(InventorySlot(10));
    Click(InventorySlot(10));
    EXPECT_EQ(Warning(), "You don't have enough gold");
    EXPECT_TRUE(Slot(InventorySlot(10)).IsLocked());
    EXPECT_EQ(Gold(), 199);
    EXPECT_EQ(Record(InventorySlot(10))->IsLock, before->IsLock);
    EXPECT_TRUE(unlocked.empty());

    SetGold(500);
    Click(InventorySlot(10));
    EXPECT_FALSE(Slot(InventorySlot(10)).IsLocked());
    EXPECT_EQ(Record(InventorySlot(10))->IsLock, 0);
    // 500 less 200.
    EXPECT_EQ(Gold(), 300);
    // The slot is sold once: a second click on it, now open, takes nothing.
    Click(InventorySlot(10));
    // The remaining 300 would cover the price again, so it is the open slot, not a lack of gold,
    // that stops a second charge.
    EXPECT_EQ(Gold(), 300);
    Purchase::SlotLocker::SlotUnlocked.Remove(listener);
    // Three clicks were made, one refused and one on the open slot, yet a single unlock is
    // reported.
    EXPECT_EQ(unlocked, std::vector<std::string>{"InventorySlot_10"});
    // The bought slot is the next one a purchase fills once the others are full.
    FillUnlockedSlots();
    // The new visit brings in the ten seeded slots and also shows that slot 10 stays unlocked from
    // one visit to the next.
    Restart();
    SetGold(100);
    Buy("Melee");
    // With 0 to 9 full, the purchase can land here only if the bought slot counts as a free one.
    EXPECT_NE(Icon(InventorySlot(10)), nullptr);
}

}  // namespace
}  // namespace Velmora::Tests
