// What a purchase gets and what it costs, on the shop's plain pieces and its shipped data.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/Resources.h"
#include "game/GameTypes.h"
#include "game/core/helpers/MonoExtensions.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "game/lobby/inventory/ItemPriceData.h"
#include "game/lobby/purchase/ItemGenerateRates.h"
#include "game/lobby/purchase/PurchaseConditionMoney.h"
#include "game/lobby/purchase/PurchaseItemGenerateLogic.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {
namespace {

using Enums::LimbLevel;
using Enums::LimbType;
using Inventory::InventoryItemData;
using Purchase::GeneratedItem;
using Purchase::ItemGenerateRate;
using Purchase::PurchaseItemGenerateLogic;

// Builds a shelf item in memory, with no level data. Each item shares the `_path` "Items", so
// `_name` is what tells two assets apart.
std::shared_ptr<InventoryItemData> Item(LimbType type, LimbLevel level, std::string name) {
    auto item = std::make_shared<InventoryItemData>();
    item->limbType = type;
    item->limbLevel = level;
    item->_path = "Items";
    item->_name = std::move(name);
    return item;
}

// Two assets for every type and rarity the shop sells, so the asset pick has a choice.
std::vector<std::shared_ptr<InventoryItemData>> Shelf() {
    std::vector<std::shared_ptr<InventoryItemData>> items;
    // Two types by three rarities by two copies makes twelve items. The name joins the type
    // number, the rarity number and the copy, so it is unique: the Melee Common pair is "110" and
    // "111". Special is left out.
    for (LimbType type : {LimbType::Melee, LimbType::Range})
        for (LimbLevel level : {LimbLevel::Common, LimbLevel::Rare, LimbLevel::Legend})
            for (int copy = 0; copy < 2; ++copy) items.push_back(Item(type, level, std::to_string(int(type)) + std::to_string(int(level)) + std::to_string(copy)));
    return items;
}

TEST(PurchaseItemGenerateLogic, AnyFourPurchasesInAVisitHoldThreeCommonAndOneRare) {
    for (uint32_t runSeed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // Reseeding has to come before the logic is built, since the deck is already in its
        // shuffled order when the constructor returns.
        Helpers::MonoExtensions::Reseed(runSeed);
        PurchaseItemGenerateLogic logic(Shelf(), {{LimbLevel::Common, 3}, {LimbLevel::Rare, 1}});
        std::vector<LimbLevel> dealt;
        // Thirteen purchases run through the four-card deck three times and start a fourth, so the
        // windows checked below also cross the seam between passes. They hold only if the same
        // order repeats: a reshuffle at the seam could deal C C C R and then R C C C, which puts
        // two Rares in one window.
        for (int purchase = 0; purchase < 13; ++purchase) {
            // Alternating the types shows that both draw from one deck. With a deck for each type,
            // the mixed sequence would not keep three to one in every window.
            const LimbType type = purchase % 2 ? LimbType::Melee : LimbType::Range;
            const GeneratedItem got = logic.GetItem(type);
            // Stops the test here on null, because the next lines dereference the item.
            ASSERT_NE(got.item, nullptr) << "seed " << runSeed << ", purchase " << purchase;
            EXPECT_EQ(got.item->LimbType(), type);
            EXPECT_EQ(got.item->LimbLevel(), got.limbLevel) << "the asset is of the card's rarity";
            dealt.push_back(got.limbLevel);
        }
        // With 13 cards dealt, `first` runs from 0 to 9. Adding 4 on the left avoids an unsigned
        // subtraction that would wrap if fewer than four had been dealt.
        for (std::size_t first = 0; first + 4 <= dealt.size(); ++first) {
            const auto commons = std::count(dealt.begin() + first, dealt.begin() + first + 4, LimbLevel::Common);
            const auto rares = std::count(dealt.begin() + first, dealt.begin() + first + 4, LimbLevel::Rare);
            EXPECT_EQ(commons, 3) << "seed " << runSeed << ", purchases " << first << " to " << first + 3;
            EXPECT_EQ(rares, 1) << "seed " << runSeed << ", purchases " << first << " to " << first + 3;
        }
    }
}

TEST(PurchaseItemGenerateLogic, TheDeckIsShuffledOncePerVisitAndTheAssetPickedAmongTheMatches) {
    // Over many visits the one Rare card of four lands at every position, and both assets of a kind
    // and rarity are handed out.
    std::map<std::size_t, int> rarePositions;
    std::map<std::string, int> assets;
    for (uint32_t visit = 0; visit < 200; ++visit) {
        // A different but fixed seed for each visit, 100 to 299, gives varied decks and the same
        // result on every run.
        Helpers::MonoExtensions::Reseed(100 + visit);
        PurchaseItemGenerateLogic logic(Shelf(), {{LimbLevel::Common, 3}, {LimbLevel::Rare, 1}});
        const std::vector<LimbLevel> deck = logic.Deck();
        // The key is the index of the Rare card, 0 to 3. A four-card deck without one would give
        // the index of `end()`, 4, and so a fifth key that fails the count below.
        ++rarePositions[std::size_t(std::find(deck.begin(), deck.end(), LimbLevel::Rare) - deck.begin())];
        // Four purchases deal the whole deck, so each visit adds three Common picks to the tally
        // and the Rare one is skipped.
        for (int purchase = 0; purchase < 4; ++purchase) {
            const GeneratedItem got = logic.GetItem(LimbType::Melee);
            if (got.limbLevel == LimbLevel::Common) ++assets[got.item->_name];
        }
    }
    // Only the number of distinct keys is checked: each position must turn up at least once, not
    // equally often.
    EXPECT_EQ(rarePositions.size(), 4u);
    EXPECT_EQ(assets.size(), 2u) << "both Melee Common assets";
}

// Separates two ways to get nothing. A card that no asset fits gives an empty result silently,
// while a deck with no cards also logs one line naming the rates field.
TEST(PurchaseItemGenerateLogic, NoMatchingAssetOrAnEmptyDeckGivesNothing) {
    struct Case {
        const char* what;
        std::vector<ItemGenerateRate> rates;
        LimbType type;
        bool logged;
    };
    const std::vector<Case> cases{
        {"a type no asset has", {{LimbLevel::Common, 1}}, LimbType::Special, false},
        {"a rarity no asset of the type has", {{LimbLevel::Legend, 1}}, LimbType::Melee, false},
        {"no rates", {}, LimbType::Melee, true},
        {"only empty rates", {{LimbLevel::Common, 0}}, LimbType::Melee, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The only asset is Melee Common, so the first row fails on type alone and the second on
        // rarity alone.
        std::vector<std::shared_ptr<InventoryItemData>> shelf{Item(LimbType::Melee, LimbLevel::Common, "MeleeCommon")};
        PurchaseItemGenerateLogic logic(shelf, c.rates);
        // Capturing starts after the logic is built, so the line expected below is the one GetItem
        // writes.
        LogCapture log;
        const GeneratedItem got = logic.GetItem(c.type);
        EXPECT_EQ(got.item, nullptr);
        // The rarity is NONE even where a card was there to deal, as in the first row with its
        // Common card. An empty result never carries a rarity without an item.
        EXPECT_EQ(got.limbLevel, LimbLevel::NONE);
        if (c.logged) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find("itemGenerateRate"), std::string::npos) << log.Text();
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Text();
        }
    }
}

// The shipped deck deals only rarities that every limb type on sale has an asset of.
TEST(ShopData, TheShippedDeckFindsAnAssetForEverySoldTypeAndRarity) {
    // Types must be registered before loading, because asset files name their type by a string.
    RegisterGameTypes();
    const auto rates = Scenes::Resources::Load<Purchase::ItemGenerateRates>("Items/ItemGenerateRates");
    const auto prices = Scenes::Resources::Load<Inventory::ItemPriceData>("Items/ItemPrice");
    ASSERT_TRUE(rates && prices);
    std::vector<std::shared_ptr<InventoryItemData>> shelf;
    for (const char* kind : {"Melee", "Range", "Special"})
        for (const char* rarity : {"Common", "Rare", "Legend"})
            shelf.push_back(Scenes::Resources::Load<InventoryItemData>(std::string("Items/") + kind + "/" + kind + rarity));
    // The sum of the rates is the deck's length, so that many purchases deal each card once.
    int cards = 0;
    for (const ItemGenerateRate& entry : rates->itemGenerateRate) cards += entry.Rate();
    // With no cards the purchase loop would not run and the test would pass without checking
    // anything.
    ASSERT_GT(cards, 0);
    // The price list defines which types are on sale. Each gets a fresh deck, so every type meets
    // every card.
    for (const Inventory::PriceData& price : prices->priceData) {
        PurchaseItemGenerateLogic logic(shelf, rates->itemGenerateRate);
        for (int purchase = 0; purchase < cards; ++purchase)
            EXPECT_NE(logic.GetItem(price.limbType).item, nullptr) << "limb type " << int(price.limbType) << ", purchase " << purchase;
    }
}

TEST(ShopData, ADeckThatDealsNothingUsableIsRefusedNamingTheField) {
    RegisterGameTypes();
    // In turn: no entries, an entry that adds no cards, cards of no rarity, and a negative count.
    for (const char* entries : {R"([])", R"([{"limbLevel": "Common", "rate": 0}])", R"([{"limbLevel": "NONE", "rate": 2}])",
                                R"([{"limbLevel": "Common", "rate": -1}])"}) {
        SCOPED_TRACE(entries);
        TempAssetRoot assets;
        assets.Write("Resources/Items/Rates.json", std::string(R"({"type": "ItemGenerateRates", "itemGenerateRate": )") + entries + "}");
        try {
            Scenes::Resources::Load<Purchase::ItemGenerateRates>("Items/Rates");
            // Reached only if loading did not throw. ADD_FAILURE records the failure and goes on.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Rates"), std::string::npos) << text;
            EXPECT_TRUE(text.find("itemGenerateRate") != std::string::npos || text.find("rate") != std::string::npos) << text;
        }
    }
}

TEST(PurchaseConditionMoney, EqualGoldIsEnoughAndPayingTakesThePrice) {
    TempPreferences preferences;
    auto prices = std::make_shared<Inventory::ItemPriceData>();
    // Special has no entry on purpose, to show what an unpriced type costs.
    prices->priceData = {{150, LimbType::Range}, {100, LimbType::Melee}};
    const Purchase::PurchaseConditionMoney money(prices);
    auto& gold = Managers::CurrencyManager::CurrencyController();
    struct Case {
        int32_t gold;
        LimbType type;
        bool enough;
    };
    // Covers exactly the price, one short of it, more than enough, and a type without an entry,
    // whose price of 0 is met by 0 gold.
    for (const Case& c : {Case{150, LimbType::Range, true}, Case{149, LimbType::Range, false}, Case{400, LimbType::Melee, true},
                          Case{0, LimbType::Special, true}}) {
        // The gold is shared by all rows, so each one sets its own amount first.
        gold.Set(c.gold);
        EXPECT_EQ(money.EnoughMoneyCheck(c.type), c.enough) << c.gold << " gold, type " << int(c.type);
    }
    EXPECT_EQ(money.GetLimbPrice(LimbType::Special), 0) << "no entry";
    // Starts at exactly the Range price, so paying 150 must leave 0.
    gold.Set(150);
    money.Purchase(LimbType::Range);
    EXPECT_EQ(gold.Get(), 0);
    // Null price data is accepted and prices every type at 0, as a missing entry does.
    EXPECT_EQ(Purchase::PurchaseConditionMoney(nullptr).GetLimbPrice(LimbType::Range), 0);
}

}  // namespace
}  // namespace Velmora::Tests
