// The shop's buttons, price labels and refusals in a small lobby of their own, clicked through the
// interface's event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/lobby/purchase/PurchaseButton.h"
#include "game/lobby/purchase/PurchaseFail.h"
#include "tests/game/lobby/LobbyToolScene.h"

namespace Velmora::Tests {
namespace {

using Enums::LimbType;
using Purchase::PurchaseButton;
using Purchase::PurchaseFail;
using Purchase::PurchaseFailType;

// A lobby with two buy buttons and a warning panel, its parts wired together by object path. The
// button positions are 600 apart and each is 260 wide, and both lie well below the 200-high
// warning, so a click aimed at one object cannot land on another of them. Only BuyRange carries a
// price label.
constexpr const char* ShopScene = R"({"name": "Lobby", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1920, 1080]}, {"type": "RectTransform"}],
   "children": [
     {"name": "BuyRange", "components": [
       {"type": "RectTransform", "AnchoredPosition": [-300, -400], "SizeDelta": [260, 120]}, {"type": "Image"}, {"type": "Button"},
       {"type": "PurchaseButton", "limbType": "Range"}],
      "children": [
        {"name": "Price", "components": [{"type": "RectTransform", "SizeDelta": [200, 60]}, {"type": "Text"},
                                         {"type": "PurchaseButtonTextUpdater", "text": {"ref": "Canvas/BuyRange/Price"},
                                          "rectTransform": {"ref": "Canvas/BuyRange"}, "purchaseButton": {"ref": "Canvas/BuyRange"},
                                          "itemPriceData": {"asset": "Items/ItemPrice"}}]}]},
     {"name": "BuyMelee", "components": [
       {"type": "RectTransform", "AnchoredPosition": [300, -400], "SizeDelta": [260, 120]}, {"type": "Image"}, {"type": "Button"},
       {"type": "PurchaseButton", "limbType": "Melee"}]},
     {"name": "Warning", "components": [{"type": "RectTransform", "SizeDelta": [800, 200]},
                                        {"type": "WarningPanelController", "panel": {"ref": "Canvas/Warning/Panel"},
                                         "warningMessageText": {"ref": "Canvas/Warning/Panel/Text"}}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform", "SizeDelta": [800, 200]}],
                    "children": [{"name": "Text", "components": [{"type": "RectTransform", "SizeDelta": [800, 200]}, {"type": "Text"}]}]}]}]}]})";

// The two prices differ, so a label that looked up the wrong type would show 90 instead of 150.
constexpr const char* Prices = R"({"type": "ItemPriceData", "priceData": [{"price": 150, "limbType": "Range"}, {"price": 90, "limbType": "Melee"}]})";

// Loads the shop scene and records each type announced by PurchaseButtonClicked, so tests can
// check which clicks got through and in what order.
class Shop : public LobbyToolScene {
protected:
    void SetUp() override {
        // The price asset must exist before the scene loads, because the label's `itemPriceData`
        // refers to it.
        assets.Write("Resources/Items/ItemPrice.json", Prices);
        Load(ShopScene);
        PurchaseButton::PurchaseButtonClicked.Add(Recorder::From<&Shop::Record>(this));
    }
    // The event is static and outlives the fixture, so a handler left behind would call into a
    // destroyed object. Removal works with a newly built handler because it names the same method
    // and object as the one added.
    void TearDown() override { PurchaseButton::PurchaseButtonClicked.Remove(Recorder::From<&Shop::Record>(this)); }
    void Record(LimbType type) { clicked.push_back(type); }
    std::string Warning() { return Get<Ui::Text>("Canvas/Warning/Panel/Text").GetText(); }

    using Recorder = Core::Event<LimbType>::Handler;
    // Repeats are kept, so a purchase counted twice shows up as two entries.
    std::vector<LimbType> clicked;
};

// The second click comes 0.05 s after the first and is ignored; the third comes 0.11 s after the
// first and counts. The button's pause must therefore end between those two times.
TEST_F(Shop, ADoubleClickBuysOnceAndTheNextClickAfterAPauseBuysAgain) {
    Click("Canvas/BuyRange");
    Step(0.05f);
    Click("Canvas/BuyRange");
    EXPECT_EQ(clicked, std::vector<LimbType>{LimbType::Range}) << "the second click came 0.05 s after the first";
    Step(0.06f);
    Click("Canvas/BuyRange");
    EXPECT_EQ(clicked, (std::vector<LimbType>{LimbType::Range, LimbType::Range}));
}

// No time passes between the two clicks, so a pause shared by all buttons would swallow the Melee
// one.
TEST_F(Shop, EachButtonHasItsOwnPauseAndTellsItsOwnType) {
    Click("Canvas/BuyRange");
    Click("Canvas/BuyMelee");
    EXPECT_EQ(clicked, (std::vector<LimbType>{LimbType::Range, LimbType::Melee}));
}

TEST_F(Shop, AButtonShowsThePriceOfItsType) { EXPECT_EQ(Get<Ui::Text>("Canvas/BuyRange/Price").GetText(), "150"); }

TEST_F(Shop, ARefusalShowsItsMessageAndTellsItsOwnNotice) {
    struct Case {
        PurchaseFailType type;
        const char* message;
        int insufficientMoney;
        int notFillableSlot;
    };
    for (const Case& c : {Case{PurchaseFailType::NotFillableSlot, "You don't have empty slot", 0, 1},
                          Case{PurchaseFailType::InsufficientMoney, "You don't have enough gold", 1, 0},
                          Case{PurchaseFailType::NONE, "", 0, 0}}) {
        SCOPED_TRACE(c.message);
        // Without this wait the previous row's message could still be showing, and the NONE row
        // expects empty text.
        StepFor(4.0f);  // the last warning has gone
        int money = 0, slot = 0;
        auto countMoney = [&money] { ++money; };
        auto countSlot = [&slot] { ++slot; };
        // The handlers are kept in variables so that the same ones can be removed again.
        const auto moneyHandler = Core::Event<>::Handler::FromCallable(countMoney);
        const auto slotHandler = Core::Event<>::Handler::FromCallable(countSlot);
        PurchaseFail::InsufficientMoney.Add(moneyHandler);
        PurchaseFail::NotFillableSlot.Add(slotHandler);
        // A temporary is enough: the outcome is seen through the static events and the warning
        // panel in the scene, not through the object.
        PurchaseFail().Fail(c.type);
        // The events are static and the counters are locals of this loop pass, so the handlers
        // must come off before the pass ends.
        PurchaseFail::InsufficientMoney.Remove(moneyHandler);
        PurchaseFail::NotFillableSlot.Remove(slotHandler);
        EXPECT_EQ(Warning(), c.message);
        // Both counters are compared in each row, so a refusal that also raised the other notice
        // would fail.
        EXPECT_EQ(money, c.insufficientMoney);
        EXPECT_EQ(slot, c.notFillableSlot);
    }
}

// Uses no fixture, since each row needs a scene that fails to load.
TEST(ShopScene, AShopScriptWithoutWhatItNeedsIsRefusedNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
    };
    RegisterGameTypes();
    // Each row leaves out the field it names. The text may hold several components, as in the
    // second row, where a complete PurchaseButton gives the label's reference a target and leaves
    // `text` as the missing field.
    for (const Case& c : {Case{R"({"type": "PurchaseButton"})", "limbType"},
                          Case{R"({"type": "PurchaseButton", "limbType": "Range"}, {"type": "PurchaseButtonTextUpdater", "purchaseButton": {"ref": "Thing"}, "itemPriceData": {"asset": "Items/ItemPrice"}})", "text"},
                          Case{R"({"type": "PurchaseButtonTextUpdater", "text": {"ref": "Thing"}, "itemPriceData": {"asset": "Items/ItemPrice"}})", "purchaseButton"},
                          Case{R"({"type": "PlayerRotating"})", "player"}}) {
        SCOPED_TRACE(c.component);
        TempAssetRoot assets;
        // Written for each row so that the price reference resolves and cannot be the cause of the
        // refusal.
        assets.Write("Resources/Items/ItemPrice.json", Prices);
        // Thing starts with a Text component, which lets the third row's `text` reference resolve
        // to the object itself.
        assets.Write("Scenes/Broken.json", std::string(R"({"name": "Broken", "objects": [{"name": "Thing", "components": [{"type": "Text"}, )") +
                                               c.component + "]}]}");
        Scenes::SceneRuntime scenes;
        scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
        try {
            scenes.LoadScene("Broken");
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            const std::string text = error.what();
            // The message has to lead to the exact spot: the scene, the object in it and the
            // field.
            EXPECT_NE(text.find("Broken"), std::string::npos) << text;
            EXPECT_NE(text.find("Thing"), std::string::npos) << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace Velmora::Tests
