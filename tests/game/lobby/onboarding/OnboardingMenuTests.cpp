// The onboarding in the real Menu, as a first-time player meets it over several visits: taps and
// drags go through the interface's event system, and the visits share one preference store. The
// purchase flow's free item (the answer to ItemGenerate) and its purchase notice are stood in for
// here, with the Menu's own purchase flow switched off: a listener puts the common item of the
// asked kind into the slot as a purchase would, so the items are known rather than drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/tween/TweenRunner.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingKeys.h"
#include "game/lobby/onboarding/OnboardingManager.h"
#include "game/lobby/onboarding/OnboardingMessage.h"
#include "game/lobby/onboarding/OnboardingStateDefaultItem.h"
#include "game/lobby/onboarding/OnboardingStatePurchaseSlot.h"
#include "game/lobby/purchase/PurchaseSucces.h"
#include "game/lobby/purchase/SlotLocker.h"
#include "tests/game/lobby/MenuFixture.h"

namespace Velmora::Tests {
namespace {

using Onboarding::OnboardingKeys;
using Onboarding::OnboardingMenuState;

// Built before the Menu's scene and gone after it, whose components end their tweens as they go.
struct InstalledTweens {
    // The member tweens is already built when this body runs, so the pointer handed over is valid
    // from the start.
    InstalledTweens() { Tweening::TweenRunner::SetCurrent(&tweens); }
    // Clears the shared pointer in the destructor body, before the member it points to is
    // destroyed.
    ~InstalledTweens() { Tweening::TweenRunner::SetCurrent(nullptr); }
    Tweening::TweenRunner tweens;
};

// Slots 0 and 3 are the ones given melee limbs and slot 1 the range limb, so 0 and 3 form the pair
// that the merge step is about.
constexpr const char* CharacterSlot0 = "MenuCanvas/CharacterSlots/CharacterSlot_0";
constexpr const char* CharacterSlot1 = "MenuCanvas/CharacterSlots/CharacterSlot_1";
constexpr const char* CharacterSlot3 = "MenuCanvas/CharacterSlots/CharacterSlot_3";

// InstalledTweens has to stay first in the base list: bases are built in that order and destroyed
// in reverse, which keeps the tween runner alive around the whole life of the fixture's scene. The
// counters and the asked list belong to the fixture, not to a scene, so they add up over Open and
// Restart within one test.
class OnboardingMenu : public InstalledTweens, public MenuFixture {
protected:
    // The fixture's lobby is a returning player's; these visits are a first-time player's.
    OnboardingMenu() {
        // A finished onboarding leaves 1 under this key, so the key has to be absent for the first
        // visit to start at all.
        preferences.Store().DeleteKey(OnboardingKeys::CanOnboarding);
        // Object is looked up when the callback runs, not here, where no Menu has been loaded yet.
        afterLoad = [this] { Object("PurchaseProgress").SetActive(false); };
    }

    // The handlers are added before a test opens the Menu, because the first visit raises the
    // start event and asks for its free items during Open itself.
    void SetUp() override {
        MenuFixture::SetUp();
        Onboarding::OnboardingStateDefaultItem::ItemGenerate.Add(freeItem);
        Onboarding::OnboardingManager::OnboardingStart.Add(started);
        Onboarding::OnboardingManager::OnboardingFinish.Add(finished);
    }
    // The three events are static and outlive the fixture, while the handlers capture this. Left
    // in place, they would be called on a destroyed fixture by the next test.
    void TearDown() override {
        Onboarding::OnboardingStateDefaultItem::ItemGenerate.Remove(freeItem);
        Onboarding::OnboardingManager::OnboardingStart.Remove(started);
        Onboarding::OnboardingManager::OnboardingFinish.Remove(finished);
    }

    // What the purchase flow does for a free item: unlock the slot, drop a level-1 icon in, saved.
    void GiveFreeItem(Enums::LimbType type, Slots::InventorySlotController& slot) {
        // Recorded before anything is built, so the list keeps the order of the requests as well
        // as their content.
        asked.push_back({type, slot.Owner().Name()});
        std::string path = type == Enums::LimbType::Melee ? "Items/Melee/MeleeCommon" : "Items/Range/RangeCommon";
        // An entry in drawnFor wins over the kind's common asset. With "CharacterSlot_3" mapped to
        // MeleeRare, that slot gets the rare blade while slot 0 still gets MeleeCommon.
        if (auto drawn = drawnFor.find(slot.Owner().Name()); drawn != drawnFor.end()) path = drawn->second;
        Scenes::SceneObject& copy = Scenes::Instantiate(Object("MenuCanvas/ItemContainer/ItemTemplate"), &Object("MenuCanvas/ItemContainer"));
        copy.SetActive(true);
        Slots::ItemController* icon = copy.GetComponent<Slots::ItemController>();
        // The order matters: the slot is opened and the icon given its data and level before
        // Dropped puts the two together.
        slot.UnLock();
        icon->ItemInitialize(Scenes::Resources::Load<Inventory::InventoryItemData>(path), 1,
                             Object("MenuCanvas/ItemContainer").GetComponent<Ui::RectTransform>());
        slot.Dropped(*icon, true, true, false);
    }
    // Tells the purchase notice, as a bought limb landing in `slotPath` would.
    void Bought(const std::string& slotPath) { Purchase::PurchaseSucces::Succesed.Invoke(Slot(slotPath)); }

    // The default of -100 stands for "no such key". It differs from the steps and flags that the
    // tests expect, so an unwritten key cannot pass for a saved one.
    int Saved(const char* key) { return preferences.Store().GetInt(key, -100); }
    // Takes the parents into account: Hand_2 counts as hidden when Mask is switched off, even if
    // its own flag is on.
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    Onboarding::OnboardingHand& Hand(int n) { return *Object("OnboardingCanvas/Mask/Hand_" + std::to_string(n)).GetComponent<Onboarding::OnboardingHand>(); }
    // Positions are compared on the canvas, so objects under different parents and anchors can be
    // held against each other.
    float3 At(const std::string& path) { return Onboarding::CanvasPosition(*Object(path).GetComponent<Ui::RectTransform>()); }
    // Reads a turn about the z axis alone, without folding it into -180 to 180. A turn of 200
    // degrees is stored as z = sin 100 and w = cos 100; atan2 gives back 100 and doubling it gives
    // 200, where a folded angle would read -160. The tests can therefore compare with the very
    // angle a step asked for.
    static float TurnZ(const Scenes::SceneObject& object) {
        const quaternion q = object.GetTransform().LocalRotation;
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    }
    // Half a canvas unit of slack on x and y; z is not compared.
    static void ExpectAt(float3 a, float3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.5f) << what;
        EXPECT_NEAR(a.y, b.y, 0.5f) << what;
    }
    std::string Path(const std::string& slotPath) {
        Slots::ItemController* icon = Icon(slotPath);
        return icon ? icon->Path() : "<none>";
    }

    // The first visit up to the fight button's step, showing.
    void FirstVisitToTheFightButton() {
        Open();
        Frame();
    }
    // The second visit up to the merge step, showing.
    void BackFromTheFight() {
        Restart();
        Frame();
    }

    // The defaulted comparison lets a whole list of requests be checked at once, order included.
    struct Asked {
        Enums::LimbType type;
        std::string slot;
        bool operator==(const Asked&) const = default;
    };
    // Not cleared by a new visit: a size that stays at 3 after Restart proves that nothing more
    // was asked for.
    std::vector<Asked> asked;
    // The asset a slot's free item comes out as, where it is not the kind's common one.
    std::map<std::string, std::string> drawnFor;
    // Both run on across visits, so two visits that start the onboarding leave starts at 2.
    int starts = 0;
    int finishes = 0;
    // Held as members so that TearDown can pass Remove the same handlers that SetUp added.
    Core::Event<Enums::LimbType, Slots::InventorySlotController&>::Handler freeItem =
        Core::Event<Enums::LimbType, Slots::InventorySlotController&>::Handler::FromCallable(
            [this](Enums::LimbType type, Slots::InventorySlotController& slot) { GiveFreeItem(type, slot); });
    Core::Event<>::Handler started = Core::Event<>::Handler::FromCallable([this] { ++starts; });
    Core::Event<>::Handler finished = Core::Event<>::Handler::FromCallable([this] { ++finishes; });
};

TEST_F(OnboardingMenu, AFirstVisitGrantsTheGoldAndTheFreeLimbsAndPointsAtTheFightButton) {
    // An odd starting amount tells replacing from adding: adding 150 to 7 would store 157.
    preferences.Store().SetString("MainCurrency", "7");
    Open();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Shown("OnboardingCanvas/Mask"));
    EXPECT_EQ(Stored("MainCurrency"), "150") << "the starting gold replaces what the store held";
    EXPECT_EQ(Saved(OnboardingKeys::DefaultMoney), 1);
    // The order is part of the check: the two melee limbs come first, in slots 0 and 3, then the
    // range limb in slot 1.
    EXPECT_EQ(asked, (std::vector<Asked>{{Enums::LimbType::Melee, "CharacterSlot_0"},
                                         {Enums::LimbType::Melee, "CharacterSlot_3"},
                                         {Enums::LimbType::Range, "CharacterSlot_1"}}));
    EXPECT_EQ(Icons(), 3);
    // 1 is DefaulItem, the step just completed, although the screen already shows the next one,
    // the fight button.
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 1);
    EXPECT_TRUE(Hand(1).IsAnimating());
    ExpectAt(At("OnboardingCanvas/Mask/Hand_1"), At("OnboardingCanvas/Areas/FightButtonArea"), "the hand on the fight button");
    EXPECT_NEAR(TurnZ(Object("OnboardingCanvas/Mask/Hand_1")), -70.0f, 0.01f);
    ExpectAt(At("OnboardingCanvas/Mask/Highlight"), At("MenuCanvas/FightButton") + float3(0, 75, 0), "the highlight on the button");
    EXPECT_FALSE(Shown("OnboardingCanvas/Mask/Hand_2")) << "no step points with it yet";
    EXPECT_TRUE(Object("OnboardingCanvas/Mask/Message").GetComponent<Onboarding::OnboardingMessage>()->IsTyping());
    // The stored amount and the label are checked apart, since a grant that reached the store
    // could still leave the old figure on screen.
    EXPECT_EQ(Object("MenuCanvas/Gold/Amount").GetComponent<Ui::Text>()->GetText(), "150");
    EXPECT_TRUE(Complaints().empty()) << log.Text();
}

TEST_F(OnboardingMenu, TheDarknessTakesWhatMissesTheHighlightAndTheFightClickIsSavedBeforeTheFightLoads) {
    FirstVisitToTheFightButton();
    // Taken before the drag, so the comparison afterwards shows that the same kind of limb is
    // still there.
    const std::string blade = Path(CharacterSlot3);
    // The target is an empty inventory slot, where a drag that got through would have left the
    // icon. Both ends are checked below.
    DragIcon(CharacterSlot3, Centre(InventorySlot(0)));
    EXPECT_EQ(Path(CharacterSlot3), blade) << "the limb outside the highlight cannot be taken";
    EXPECT_EQ(Icon(InventorySlot(0)), nullptr);
    EXPECT_TRUE(loads.empty());

    // A press and a release at the same point make up the click.
    events.ProcessPointer(0, Centre("MenuCanvas/FightButton"), true);
    events.ProcessPointer(0, Centre("MenuCanvas/FightButton"), false);
    // Read before the next frame, so the save has to happen within the click itself. A save left
    // for later could be lost once the fight scene replaces the Menu.
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 4) << "the next visit resumes at the merge, not at the click";
    Frame();
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 4);
    // -100 means the key was never written: clicking fight does not count as finishing.
    EXPECT_EQ(Saved(OnboardingKeys::CanOnboarding), -100);
    EXPECT_EQ(finishes, 0);
}

TEST_F(OnboardingMenu, BackFromTheFightOnlyAMergeEndsTheMergeStepAndThenAPurchaseEndsTheOnboarding) {
    FirstVisitToTheFightButton();
    events.ProcessPointer(0, Centre("MenuCanvas/FightButton"), true);
    events.ProcessPointer(0, Centre("MenuCanvas/FightButton"), false);
    Frame();
    // Different from the starting 150, so a second grant on the next visit would show.
    preferences.Store().SetString("MainCurrency", "40");  // what the fight left

    BackFromTheFight();
    EXPECT_EQ(asked.size(), 3u) << "the free limbs were given once";
    EXPECT_EQ(Stored("MainCurrency"), "40") << "nor is the starting gold given again";
    EXPECT_TRUE(Hand(1).IsAnimating());
    EXPECT_NEAR(TurnZ(Object("OnboardingCanvas/Mask/Hand_1")), 200.0f, 0.01f);
    ExpectAt(At("OnboardingCanvas/Mask/Hand_1"), At(CharacterSlot3), "the hand starts on the first merge slot");
    ExpectAt(At("OnboardingCanvas/Mask/Highlight"), At("OnboardingCanvas/Areas/MergeArea"), "the highlight on the merge");

    // Raised while the merge step is waiting, to show that a notice meant for a later step is not
    // taken as this one's end.
    Bought(InventorySlot(0));
    Frame();
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 4) << "a purchase does not finish the merge step";

    // Two MeleeCommon icons of level 1 meet here. The dragged one disappears from slot 3 and the
    // one in slot 0 becomes level 2.
    DragIcon(CharacterSlot3, Centre(*Icon(CharacterSlot0)->rectTransform));
    EXPECT_EQ(Icon(CharacterSlot3), nullptr);
    EXPECT_EQ(Icon(CharacterSlot0)->ItemLevel(), 2);
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 5);
    EXPECT_TRUE(Shown("OnboardingCanvas/Mask/Hand_2"));
    // The purchase step uses both hands, and each must be moving at its own angle.
    for (int hand : {1, 2}) {
        SCOPED_TRACE(hand);
        EXPECT_TRUE(Hand(hand).IsAnimating());
        const float turn = TurnZ(Object("OnboardingCanvas/Mask/Hand_" + std::to_string(hand)));
        // The angle is not one fixed value: a whole number of degrees from 140 to 144 passes,
        // while 142.5 or 145 fails.
        EXPECT_TRUE(turn >= 140.0f && turn < 145.0f && turn == std::round(turn)) << turn;
    }
    ExpectAt(At("OnboardingCanvas/Mask/Hand_2"), At("OnboardingCanvas/Areas/RangeButtonArea"), "the second hand on the range button");

    Bought(InventorySlot(1));
    // Both keys are already written when the notice returns, before another frame runs. The finish
    // event and the hidden mask are checked after the frame.
    EXPECT_EQ(Saved(OnboardingKeys::CanOnboarding), 1);
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 11);
    Frame();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Shown("OnboardingCanvas/Mask"));
    EXPECT_FALSE(Hand(1).IsAnimating());
    // A further purchase after the end must find no listener left that would raise the finish
    // event again.
    Bought(InventorySlot(2));
    Frame();
    EXPECT_EQ(finishes, 1) << "a finished onboarding hears no more purchases";

    Restart();
    Frame();
    // The two counted starts come from the first two visits; this third one must add none.
    EXPECT_EQ(starts, 2) << "never again";
    EXPECT_FALSE(Shown("OnboardingCanvas/Mask"));
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 11);
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_TRUE(Complaints().empty()) << log.Text();
}

TEST_F(OnboardingMenu, FreeLimbsThatCannotMergeLeaveNoMergeToWaitForAndTheOnboardingGoesOnToThePurchase) {
    // Set before the first visit, because GiveFreeItem reads the map while the Menu opens. Slot 0
    // still gets MeleeCommon, so the two melee limbs differ in rarity and do not form a pair.
    drawnFor["CharacterSlot_3"] = "Items/Melee/MeleeRare";
    FirstVisitToTheFightButton();
    events.ProcessPointer(0, Centre("MenuCanvas/FightButton"), true);
    events.ProcessPointer(0, Centre("MenuCanvas/FightButton"), false);
    Frame();

    BackFromTheFight();
    Frame();
    // The fight click saved 4. With no merge and no purchase made, the step has moved on to 5 by
    // itself, so the player is not stuck waiting for an impossible merge.
    EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 5);
    EXPECT_TRUE(Shown("OnboardingCanvas/Mask/Hand_2")) << "the purchase step points";
    ExpectAt(At("OnboardingCanvas/Mask/Highlight"), At("OnboardingCanvas/Areas/PurchaseArea"), "the highlight on the shop");
    Bought(InventorySlot(0));
    EXPECT_EQ(Saved(OnboardingKeys::CanOnboarding), 1);
    EXPECT_TRUE(Complaints().empty()) << log.Text();
}

TEST_F(OnboardingMenu, ADamagedSavedStepStartsOverFromTheFreeLimbs) {
    // One value between valid steps, one far above them and one negative.
    for (int32_t damaged : {7, 99, -3}) {
        SCOPED_TRACE(damaged);
        preferences.Store().SetInt(OnboardingKeys::OnboardingState, damaged);
        // The list adds up over visits, so each round empties it before counting its own three
        // requests.
        asked.clear();
        // Earlier rounds have logged their own warnings; the count taken here lets the check below
        // ask for exactly one new line.
        const size_t logged = log.Lines().size();
        Open();
        Frame();
        EXPECT_EQ(asked.size(), 3u);
        // The damaged value has been overwritten: the visit ends where an untouched first visit
        // would.
        EXPECT_EQ(Saved(OnboardingKeys::OnboardingState), 1);
        ASSERT_EQ(log.Lines().size(), logged + 1) << log.Text();
        EXPECT_NE(log.Lines().back().find("holds " + std::to_string(damaged)), std::string::npos) << log.Lines().back();
        // The next round starts from fresh slots.
        for (const std::string& slot : {std::string(CharacterSlot0), std::string(CharacterSlot1), std::string(CharacterSlot3)})
            preferences.Store().DeleteKey(Object(slot).Name());
    }
}

// The slot step no story starts, on the Menu's own slots: it walks past the unlocked ones and
// points at each locked one until it is bought.
TEST_F(OnboardingMenu, TheSlotStepPointsAtEachLockedSlotInTurnAndReportsOnceTheLastIsBought) {
    // Marks the onboarding as done, which keeps the Menu's own steps from starting and moving the
    // hand that this test borrows.
    preferences.Store().SetInt(OnboardingKeys::CanOnboarding, 1);
    Open();
    Slot(InventorySlot(13)).UnLock(true);
    for (int index : {14, 15}) Slot(InventorySlot(index)).Lock();
    Onboarding::OnboardingStatePurchaseSlot step;
    // The list order is the order of the visits, and SlotIndex counts within this list: index 1 is
    // InventorySlot_14, not InventorySlot_1.
    for (int index : {13, 14, 15}) step._slots.emplace_back(&Slot(InventorySlot(index)));
    step._onboardingHand = &Hand(1);
    std::vector<OnboardingMenuState> reported;
    step.FinishOnboardingState.Add(Core::Event<OnboardingMenuState>::Handler::FromCallable([&](OnboardingMenuState s) { reported.push_back(s); }));

    step.StateStart();
    // Slot 13 is already open, so the step starts at index 1 instead of 0.
    EXPECT_EQ(step.SlotIndex(), 1);
    ExpectAt(At("OnboardingCanvas/Mask/Hand_1"), At(InventorySlot(14)), "past the unlocked slot");
    EXPECT_NEAR(TurnZ(Object("OnboardingCanvas/Mask/Hand_1")), -150.0f, 0.01f);

    // A notice for a slot outside the list must not move the hand on.
    Purchase::SlotLocker::SlotUnlocked.Invoke(Slot(InventorySlot(3)));
    EXPECT_EQ(step.SlotIndex(), 1) << "a slot not its own";
    // The slot is opened before the notice goes out, so the step finds it unlocked when it looks
    // for the next locked one.
    Slot(InventorySlot(14)).UnLock();
    Purchase::SlotLocker::SlotUnlocked.Invoke(Slot(InventorySlot(14)));
    ExpectAt(At("OnboardingCanvas/Mask/Hand_1"), At(InventorySlot(15)), "on to the next");
    EXPECT_TRUE(reported.empty());
    Slot(InventorySlot(15)).UnLock();
    Purchase::SlotLocker::SlotUnlocked.Invoke(Slot(InventorySlot(15)));
    // The last notice is sent twice on purpose: the list below must still hold a single report.
    Purchase::SlotLocker::SlotUnlocked.Invoke(Slot(InventorySlot(15)));
    EXPECT_EQ(reported, std::vector<OnboardingMenuState>{OnboardingMenuState::PurchaseSlot});
    step.Dispose();
    // The event is static, so a listener left behind by the step would remain after the step
    // itself is gone.
    EXPECT_EQ(Purchase::SlotLocker::SlotUnlocked.Count(), 0u);
}

}  // namespace
}  // namespace Velmora::Tests
