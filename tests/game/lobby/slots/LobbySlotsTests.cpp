// The lobby's slots in the real Menu, driven through the interface's event system: dragging an
// icon onto an empty slot, onto another icon to swap or merge, onto a locked or occupied slot
// (refused), onto and off the character (the limb area's record follows), taps against holds,
// and the records each change leaves.
#include <gtest/gtest.h>

#include "game/lobby/character/SlotInformation.h"
#include "engine/scene/SceneRuntime.h"
#include "game/lobby/character/FightButton.h"
#include "game/lobby/inventory/LimbAreaModel.h"
#include "game/lobby/slots/CharacterSlotController.h"
#include "game/lobby/slots/ItemSlotController.h"
#include "tests/game/lobby/MenuFixture.h"

namespace Velmora::Tests {
namespace {

using Enums::SoundType;
using Slots::SlotData;

const char* const Blade = "Items/Melee/MeleeCommon";
const char* const RareBlade = "Items/Melee/MeleeRare";
const char* const Mortar = "Items/Range/RangeCommon";

const SlotData Empty{1, 0, 0, 0, 0, ""};

// The presence check is an assertion because the lines after it dereference the record. A failed
// assertion in a helper returns from the helper only, so the calling test goes on; the text in
// what tells which call failed.
void ExpectHolds(const std::optional<SlotData>& record, const char* path, int32_t level, const char* what) {
    ASSERT_TRUE(record.has_value()) << what;
    EXPECT_EQ(record->Path, path) << what;
    EXPECT_EQ(record->ItemLevel, level) << what;
    EXPECT_NE(record->LimbType, 0) << what;
}

// A slot without an icon still has a record, and its ItemLevel is 1, not 0, while its other
// numbers are 0. IsLock is passed in because an empty slot may be locked or open.
void ExpectEmpty(const std::optional<SlotData>& record, int32_t isLock, const char* what) {
    ASSERT_TRUE(record.has_value()) << what;
    EXPECT_EQ(record->ItemLevel, 1) << what;
    EXPECT_EQ(record->LimbLevel, 0) << what;
    EXPECT_EQ(record->LimbType, 0) << what;
    EXPECT_EQ(record->IsLock, isLock) << what;
    EXPECT_EQ(record->ID, 0) << what;
    EXPECT_EQ(record->Path, "") << what;
}

class LobbySlots : public MenuFixture {
protected:
    // The component is dereferenced straight away, so the scene has to be open before this is
    // called.
    Lobby::FightButton& Fight() { return *Object("MenuCanvas/FightButton").GetComponent<Lobby::FightButton>(); }
    // Counts the direct children of the area's object, so a limb that was replaced but left behind
    // would show up as a second one.
    size_t LimbsOn(int area) { return Object("Character/LimbArea_" + std::to_string(area)).GetTransform().Children().size(); }
};

// Two icons with the same path and level merge: 3 and 3 give one icon at level 4, not 6.
TEST_F(LobbySlots, TwoEqualLevelThreeIconsMergeIntoOneLevelFourIcon) {
    Seed(0, Blade, 3);
    Seed(1, Blade, 3);
    Open();
    int merged = 0;
    const auto onMerged = Core::Event<>::Handler::FromCallable([&] { ++merged; });
    Slots::ItemSlotController::ItemMerged.Add(onMerged);
    // The pointer is taken before the drag, so the checks below can tell an icon that went up a
    // level from a new one put in its place.
    Slots::ItemController* target = Icon(InventorySlot(0));
    ASSERT_NE(target, nullptr);

    DragIcon(InventorySlot(1), Centre(InventorySlot(0)));
    // Destroyed objects leave at the end of a frame, so one more frame runs before the icons are
    // counted.
    Frame();
    // The event belongs to the class and not to one slot, and the handler refers to the local
    // counter, so it is taken off before the counter goes out of scope.
    Slots::ItemSlotController::ItemMerged.Remove(onMerged);

    EXPECT_EQ(merged, 1);
    EXPECT_EQ(Icon(InventorySlot(0)), target) << "the target icon stays and goes up a level";
    EXPECT_EQ(target->ItemLevel(), 4);
    EXPECT_EQ(Icon(InventorySlot(1)), nullptr);
    EXPECT_EQ(Icons(), 1);
    ExpectHolds(Record(InventorySlot(0)), Blade, 4, "target");
    ExpectEmpty(Record(InventorySlot(1)), 0, "dragged");
    // The comparison is between vectors, so the sounds have to come back in exactly this order.
    EXPECT_EQ(Sounds({SoundType::UILimbSelect, SoundType::UILimbPutOnSlot, SoundType::UILimbMerge}),
              (std::vector{SoundType::UILimbSelect, SoundType::UILimbPutOnSlot, SoundType::UILimbMerge}));
    EXPECT_TRUE(Complaints().empty());
}

// Whatever an icon is dropped on, it ends in a slot, centred, opaque and hit by pointers again.
TEST_F(LobbySlots, IconsThatCannotMergeSwapOrStayAndEveryIconIsBackInASlot) {
    // When swaps is false both icons return to their own slots. Two icons at level 8 stay apart
    // though path and level match, since there is no level above to merge into. With levels 2 and
    // 3 of one item, slot 0 ends with the 3 and slot 1 with the 2.
    struct Case {
        const char* name;
        const char* targetPath;
        int32_t targetLevel;
        const char* draggedPath;
        int32_t draggedLevel;
        bool swaps;
    } cases[] = {
        {"two at the top level", Blade, 8, Blade, 8, false},
        {"same item, other level", Blade, 2, Blade, 3, true},
        {"other item, same level", Blade, 2, Mortar, 2, true},
        {"same kind, other rarity", Blade, 2, RareBlade, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes both records again and reopens the Menu, so the icon pointers are
        // fetched after Open and not kept from the case before.
        Seed(0, c.targetPath, c.targetLevel);
        Seed(1, c.draggedPath, c.draggedLevel);
        Open();
        Slots::ItemController* target = Icon(InventorySlot(0));
        Slots::ItemController* dragged = Icon(InventorySlot(1));
        ASSERT_TRUE(target && dragged);

        DragIcon(InventorySlot(1), Centre(InventorySlot(0)));

        EXPECT_EQ(Icons(), 2);
        // Compares the icon objects themselves; the records are checked separately below, so an
        // icon that moved without its record, or a record without its icon, fails.
        EXPECT_EQ(Icon(InventorySlot(0)), c.swaps ? dragged : target);
        EXPECT_EQ(Icon(InventorySlot(1)), c.swaps ? target : dragged);
        ExpectHolds(Record(InventorySlot(0)), c.swaps ? c.draggedPath : c.targetPath, c.swaps ? c.draggedLevel : c.targetLevel, "slot 0");
        ExpectHolds(Record(InventorySlot(1)), c.swaps ? c.targetPath : c.draggedPath, c.swaps ? c.targetLevel : c.draggedLevel, "slot 1");
        for (Slots::ItemController* icon : {target, dragged}) {
            // A drag changes the parent, the alpha and the raycast blocking. Each has to be put
            // back, or the icon would stay see-through or let the next press fall through to the
            // slot.
            EXPECT_EQ(icon->GetTransform().Parent(), &icon->CurrentSlotBase()->GetTransform());
            EXPECT_EQ(Centre(*icon->rectTransform), Centre(*icon->CurrentSlotBase()->slotRectTransform));
            EXPECT_EQ(icon->canvasGroup->GetAlpha(), 1.0f);
            EXPECT_TRUE(icon->canvasGroup->GetBlocksRaycasts());
        }
    }
    EXPECT_TRUE(Complaints().empty());
}

TEST_F(LobbySlots, ADropOnALockedOrOccupiedSlotOrOnNothingIsRefusedAndTheIconGoesBack) {
    Seed(0, Blade, 2);
    Seed(1, Mortar, 1);
    Open();
    ASSERT_TRUE(Slot(InventorySlot(10)).IsLocked()) << "the scene locks the last slots";
    Slots::ItemController* icon = Icon(InventorySlot(1));
    // Every drag below starts from this point, so each one also depends on the refusal before it
    // having put the icon back.
    const float2 home = Centre(*icon->rectTransform);
    // Kept as raw text, so any rewrite of the locked slot's record that alters it would show,
    // whichever member changed.
    const std::string locked = Stored("InventorySlot_10");
    // The occupied slot is aimed at by its edge because its centre is covered by the icon: a
    // Mortar dropped there would meet the Blade and swap with it, which is a different path from
    // dropping on the slot itself.
    const struct {
        const char* name;
        float2 at;
    } drops[] = {
        {"a locked slot", Centre(InventorySlot(10))},
        {"the edge of an occupied slot", SlotEdge(InventorySlot(0))},
        {"no slot at all", float2(960.0f, 40.0f)},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        Drag(home, drop.at);
        EXPECT_EQ(Icon(InventorySlot(1)), icon);
        EXPECT_EQ(Centre(*icon->rectTransform), home);
        EXPECT_EQ(icon->canvasGroup->GetAlpha(), 1.0f);
        EXPECT_TRUE(icon->canvasGroup->GetBlocksRaycasts());
        EXPECT_EQ(Icon(InventorySlot(10)), nullptr);
        ExpectHolds(Record(InventorySlot(0)), Blade, 2, "the occupied slot");
        ExpectHolds(Record(InventorySlot(1)), Mortar, 1, "the icon's own slot");
        EXPECT_EQ(Stored("InventorySlot_10"), locked);
    }
}

// A move writes two records: the slot that was left goes back to the empty values, and the one
// reached takes the path and level. The icon object stays the same.
TEST_F(LobbySlots, AnIconDraggedToAnEmptySlotMovesThereAndBothRecordsFollow) {
    Seed(0, Blade, 2);
    Open();
    Slots::ItemController* icon = Icon(InventorySlot(0));
    DragIcon(InventorySlot(0), Centre(InventorySlot(5)));
    EXPECT_EQ(Icon(InventorySlot(5)), icon);
    EXPECT_TRUE(Slot(InventorySlot(0)).IsFillable());
    ExpectEmpty(Record(InventorySlot(0)), 0, "left");
    ExpectHolds(Record(InventorySlot(5)), Blade, 2, "reached");
    EXPECT_EQ(Centre(*icon->rectTransform), Centre(InventorySlot(5)));
}

// While dragged the icon follows the pointer over everything, half see-through, and lets the
// pointer reach the slot under it.
TEST_F(LobbySlots, ADraggedIconFollowsThePointerAboveTheSlots) {
    Seed(0, Blade, 1);
    Open();
    Slots::ItemController* icon = Icon(InventorySlot(0));
    const float2 from = Centre(*icon->rectTransform);
    const float2 to = Centre(InventorySlot(6));
    // The pointer is driven by hand here, pressed, moved while still down, and released last, so
    // the state in the middle of the drag can be looked at.
    events.ProcessPointer(0, from, true);
    Frame();
    events.ProcessPointer(0, to, true);
    Frame();
    // During the drag the icon hangs under a shared container and not under a slot.
    EXPECT_EQ(icon->GetTransform().Parent(), &Object("MenuCanvas/ItemContainer").GetTransform());
    EXPECT_EQ(Centre(*icon->rectTransform), to);
    // 0.6 has no exact binary form, so this needs the tolerant comparison; the 1.0 checked in the
    // other tests is exact.
    EXPECT_FLOAT_EQ(icon->canvasGroup->GetAlpha(), 0.6f);
    // The icon is centred on this very point, yet the slot is the first hit, because a dragged
    // icon does not block raycasts. Otherwise the drop would find the icon and not the slot.
    EXPECT_EQ(events.RaycastAll(to).front().Object, &Object(InventorySlot(6)));
    events.ProcessPointer(0, to, false);
    Frame();
    EXPECT_EQ(Icon(InventorySlot(6)), icon);
}

// A worn limb is recorded twice, in its slot's record and under its area's key. Taking it off
// resets the slot's record to the empty values but removes the area's key altogether.
TEST_F(LobbySlots, ALimbOnACharacterSlotIsShownAndSavedUnderItsAreaAndTakingItOffDeletesIt) {
    Seed(0, Blade, 2);
    Open();
    ASSERT_EQ(Fight().AttachedLimbCount(), 0);
    DragIcon(InventorySlot(0), Centre(CharacterSlot(0)));

    EXPECT_EQ(Stored("LimbArea_0"), R"({"Path":"Items/Melee/MeleeCommon","itemLevel":2})");
    EXPECT_EQ(LimbsOn(0), 1u);
    EXPECT_EQ(Fight().AttachedLimbCount(), 1);
    ExpectHolds(Record(CharacterSlot(0)), Blade, 2, "character slot");
    ExpectEmpty(Record(InventorySlot(0)), 0, "inventory slot");

    DragIcon(CharacterSlot(0), Centre(InventorySlot(3)));
    // The frame lets the limb's object go before the area's children are counted.
    Frame();
    EXPECT_EQ(Stored("LimbArea_0"), "<absent>");
    EXPECT_EQ(LimbsOn(0), 0u);
    EXPECT_EQ(Fight().AttachedLimbCount(), 0);
    ExpectEmpty(Record(CharacterSlot(0)), 0, "character slot");
    ExpectHolds(Record(InventorySlot(3)), Blade, 2, "inventory slot");
    EXPECT_TRUE(Complaints().empty());
}

TEST_F(LobbySlots, MergingTwoLimbsOnTheCharacterKeepsTheTargetsAreaAtTheNewLevelAndEmptiesTheOther) {
    SeedCharacterSlots({{"LimbArea_0", Blade, 5}, {"LimbArea_1", Blade, 5}});
    Open();
    // Nothing has been dragged yet, so both limbs come from the seeded records alone.
    ASSERT_EQ(Fight().AttachedLimbCount(), 2);
    // The icon of area 1 is dropped on area 0, so 5 and 5 become a level 6 limb on area 0, and the
    // key of area 1 is deleted.
    DragIcon(CharacterSlot(1), Centre(CharacterSlot(0)));
    Frame();
    EXPECT_EQ(Stored("LimbArea_0"), R"({"Path":"Items/Melee/MeleeCommon","itemLevel":6})");
    EXPECT_EQ(Stored("LimbArea_1"), "<absent>");
    EXPECT_EQ(LimbsOn(0), 1u) << "the old limb is replaced, not doubled";
    EXPECT_EQ(LimbsOn(1), 0u);
    EXPECT_EQ(Fight().AttachedLimbCount(), 1);
}

TEST_F(LobbySlots, AQuickTapTellsTappedAndALongerHoldDoesNot) {
    Seed(0, Blade, 1);
    Open();
    Slots::ItemController* icon = Icon(InventorySlot(0));
    std::vector<Slots::ItemController*> tapped;
    const auto onTap = Core::Event<Slots::ItemController&>::Handler::FromCallable([&](Slots::ItemController& item) { tapped.push_back(&item); });
    Slots::ItemController::Tapped.Add(onTap);
    const float2 at = Centre(*icon->rectTransform);
    // A tap opens the item panel over the icons; it is closed again for the next press.
    const auto closeInformation = [] {
        if (Lobby::SlotInformation* information = Lobby::SlotInformation::Instance()) information->ClosePanel();
    };
    Press(at, FrameTime);
    EXPECT_EQ(tapped, std::vector{icon}) << "one frame";
    closeInformation();
    // One frame short of the limit still counts as a tap, so the list grows to two. The 0.3 second
    // press after it leaves the list at two.
    Press(at, float(Slots::ItemController::HOLD_TIME) - FrameTime);
    EXPECT_EQ(tapped.size(), 2u) << "just under the hold time";
    closeInformation();
    Press(at, 0.3f);
    EXPECT_EQ(tapped.size(), 2u) << "a hold";
    Slots::ItemController::Tapped.Remove(onTap);
    EXPECT_EQ(Icon(InventorySlot(0)), icon);
    EXPECT_EQ(Centre(*icon->rectTransform), at);
}

// A slot holds its icon weakly, and never takes a second one over it: a purchase or a free item
// handed to an occupied slot is refused rather than leaving the first icon in no slot.
TEST_F(LobbySlots, ADestroyedIconLeavesItsSlotEmptyAndAnOccupiedSlotRefusesAnotherIcon) {
    Seed(0, Blade, 1);
    Seed(1, Mortar, 1);
    Open();
    Slots::InventorySlotController& first = Slot(InventorySlot(0));
    Slots::ItemController* mortar = Icon(InventorySlot(1));
    // Dropped is called directly, with no pointer involved, as a purchase would do. It answers
    // false and leaves both icons and the record as they were.
    EXPECT_FALSE(first.Dropped(*mortar, true, true, false));
    EXPECT_EQ(Icon(InventorySlot(0))->Path(), Blade);
    EXPECT_EQ(Icon(InventorySlot(1)), mortar);
    ExpectHolds(Record(InventorySlot(0)), Blade, 1, "refused");

    scenes.Destroy(first.CurrentItem()->Owner());
    // The object itself goes at the end of the frame, but the slot already counts as empty, so it
    // can be refilled without waiting.
    EXPECT_TRUE(first.IsEmpty()) << "at once";
    Frame();
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(first.CurrentItem(), nullptr);
    EXPECT_TRUE(first.IsFillable());
    DragIcon(InventorySlot(1), Centre(InventorySlot(0)));
    EXPECT_EQ(Icon(InventorySlot(0)), mortar);
}

}  // namespace
}  // namespace Velmora::Tests
