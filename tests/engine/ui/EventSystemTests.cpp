#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;
using Journal = std::vector<std::string>;

Journal journal;

// Hears every pointer event and writes "<object>.<event>".
class Listener : public Scenes::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& data) override {
        Note("begin");
        BeginDelta = data.Position - data.PressPosition;
    }
    void OnDrag(PointerEventData& data) override {
        Note("drag");
        PressHit = data.PointerPressRaycast;
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData& data) override {
        Note("drop");
        Dropped = data.PointerDrag ? data.PointerDrag->Name() : "";
        PressHit = data.PointerPressRaycast;
    }
    float2 BeginDelta{0.0f};
    RaycastResult PressHit;  // as the last drag or drop saw it
    std::string Dropped;

private:
    void Note(const char* what) { journal.push_back(Owner().Name() + "." + what); }
};

// Hears clicks only.
class ClickOnly : public Scenes::Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { journal.push_back(Owner().Name() + ".click"); }
};

// Takes whatever is dropped on it: the dropped object is destroyed.
class Consumer : public Scenes::Component, public IDropHandler {
public:
    void OnDrop(PointerEventData& data) override {
        journal.push_back(Owner().Name() + ".drop");
        if (data.PointerDrag) Runtime().Destroy(*data.PointerDrag);
    }
};

class UiEvents : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Journal Take() { return std::exchange(journal, {}); }

    Tests::UiTestScene ui;
};

TEST_F(UiEvents, TheTopmostElementUnderThePointerGetsTheEventsAndOthersNothing) {
    auto& lower = ui.Element("Lower", nullptr, {100, 100, 200, 200});
    lower.AddComponent<Listener>();
    auto& upper = ui.Element("Upper", nullptr, {150, 150, 200, 200});  // later sibling: on top
    upper.AddComponent<Listener>();

    ui.Tap(200, 200);  // where both overlap
    EXPECT_EQ(Take(), (Journal{"Upper.down", "Upper.up", "Upper.click"}));
    ui.Tap(120, 120);  // the lower one alone
    EXPECT_EQ(Take(), (Journal{"Lower.down", "Lower.up", "Lower.click"}));
    ui.Tap(700, 500);  // nothing there
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(UiEvents, EventsBubbleToTheNearestAncestorWithAHandler) {
    auto& panel = ui.Element("Panel", nullptr, {0, 0, 400, 400});
    panel.AddComponent<Listener>();
    auto& row = ui.Element("Row", &panel, {0, 0, 400, 100}, false);
    row.AddComponent<ClickOnly>();
    auto& icon = ui.Element("Icon", &row, {10, 10, 50, 50});  // an image with no handler of its own

    ui.Tap(30, 30);
    // Down and up are heard on the panel; the click stops at the row, the nearest click handler.
    // The press belongs to the panel (the down handler), so the row's click does not match it.
    EXPECT_EQ(Take(), (Journal{"Panel.down", "Panel.up"}));

    // Without a down handler in the way the press goes to the click handler, which then clicks.
    panel.GetComponent<Listener>()->SetEnabled(false);
    ui.Tap(30, 30);
    EXPECT_EQ(Take(), Journal{"Row.click"});
    (void)icon;
}

TEST_F(UiEvents, InactiveObjectsAndDisabledGraphicsAreNotHit) {
    auto& lower = ui.Element("Lower", nullptr, {0, 0, 300, 300});
    lower.AddComponent<Listener>();
    auto& upper = ui.Element("Upper", nullptr, {0, 0, 300, 300});
    upper.AddComponent<Listener>();
    auto& upperChild = ui.Element("UpperChild", &upper, {0, 0, 100, 100});

    upper.SetActive(false);
    ui.Tap(50, 50);
    EXPECT_EQ(Take(), (Journal{"Lower.down", "Lower.up", "Lower.click"}));

    upper.SetActive(true);
    upper.GetComponent<Image>()->SetEnabled(false);  // only its child can be hit now
    ui.Tap(200, 200);
    EXPECT_EQ(Take(), (Journal{"Lower.down", "Lower.up", "Lower.click"}));
    ui.Tap(50, 50);
    EXPECT_EQ(Take(), (Journal{"Upper.down", "Upper.up", "Upper.click"}));

    upper.GetComponent<Image>()->RaycastTarget = false;
    upperChild.GetComponent<Image>()->RaycastTarget = false;
    ui.Tap(50, 50);
    EXPECT_EQ(Take(), (Journal{"Lower.down", "Lower.up", "Lower.click"}));
}

TEST_F(UiEvents, GroupsThatDoNotBlockRaysLetThePointerThroughAndNonInteractableOnesSwallowIt) {
    auto& lower = ui.Element("Lower", nullptr, {0, 0, 300, 300});
    lower.AddComponent<Listener>();
    auto& panel = ui.Element("Panel", nullptr, {0, 0, 300, 300});
    panel.AddComponent<Listener>();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& inner = ui.Element("Inner", &panel, {0, 0, 100, 100});
    inner.AddComponent<Listener>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();

    struct Case {
        bool outerBlocks, outerInteractable, innerBlocks, innerInteractable;
        Journal atInner, atPanel;
    };
    const Case cases[] = {
        {true, true, true, true, {"Inner.down", "Inner.up", "Inner.click"}, {"Panel.down", "Panel.up", "Panel.click"}},
        // Not blocking: the pointer reaches whatever is below, here and in everything under it.
        {false, true, true, true, {"Lower.down", "Lower.up", "Lower.click"}, {"Lower.down", "Lower.up", "Lower.click"}},
        {true, true, false, true, {"Panel.down", "Panel.up", "Panel.click"}, {"Panel.down", "Panel.up", "Panel.click"}},
        // Not interactable: hit, so nothing below hears, but no one inside either.
        {true, false, true, true, {}, {}},
        {true, true, true, false, {"Panel.down", "Panel.up", "Panel.click"}, {"Panel.down", "Panel.up", "Panel.click"}},
    };
    for (const Case& c : cases) {
        group.BlocksRaycasts = c.outerBlocks;
        group.Interactable = c.outerInteractable;
        innerGroup.BlocksRaycasts = c.innerBlocks;
        innerGroup.Interactable = c.innerInteractable;
        ui.Tap(50, 50);
        EXPECT_EQ(Take(), c.atInner) << c.outerBlocks << c.outerInteractable << c.innerBlocks << c.innerInteractable;
        ui.Tap(200, 200);
        EXPECT_EQ(Take(), c.atPanel) << c.outerBlocks << c.outerInteractable << c.innerBlocks << c.innerInteractable;
    }
}

TEST_F(UiEvents, AButtonClicksOnlyWhenPressAndReleaseAreOnIt) {
    auto& a = ui.Element("A", nullptr, {0, 0, 100, 100});
    auto& button = a.AddComponent<Button>();
    ui.Element("B", nullptr, {200, 0, 100, 100}).AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Add(Core::Delegate<void()>::FromCallable([&] { ++clicks; }));

    ui.Tap(50, 50);
    EXPECT_EQ(clicks, 1);

    ui.Pointer(50, 50, true);  // pressed on A, released on B
    ui.Pointer(250, 50, false);
    EXPECT_EQ(clicks, 1);

    ui.Pointer(250, 50, true);  // pressed on B, released on A
    ui.Pointer(50, 50, false);
    EXPECT_EQ(clicks, 1);

    ui.Pointer(50, 50, true);  // held without moving over several frames
    ui.Pointer(50, 50, true);
    ui.Pointer(50, 50, false);
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    ui.Tap(50, 50);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEvents, AButtonTintsItsImageForItsState) {
    auto& object = ui.Element("A", nullptr, {0, 0, 100, 100});
    auto& button = object.AddComponent<Button>();
    Image& image = *object.GetComponent<Image>();
    EXPECT_EQ(image.Tint(), button.NormalColor);
    ui.Pointer(50, 50, true);
    EXPECT_EQ(image.Tint(), button.PressedColor);
    ui.Pointer(50, 50, false);
    EXPECT_EQ(image.Tint(), button.NormalColor);
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), button.DisabledColor);
}

TEST_F(UiEvents, AButtonWhoseGroupStopsTakingInputWhileHeldIsNotLeftPressed) {
    auto& panel = ui.Element("Panel", nullptr, {0, 0, 400, 400}, false);
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& object = ui.Element("A", &panel, {0, 0, 100, 100});
    auto& button = object.AddComponent<Button>();
    Image& image = *object.GetComponent<Image>();
    ui.Pointer(50, 50, true);
    ASSERT_TRUE(button.IsPressed());
    group.SetInteractable(false);  // the panel closes under the finger: the release reaches nobody
    ui.Pointer(50, 50, false);
    ui.runtime.LateUpdate();
    group.SetInteractable(true);  // opened again later
    ui.runtime.LateUpdate();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(image.Tint(), button.NormalColor);
}

TEST_F(UiEvents, DraggingBeginsPastTheThresholdAndDropsOnTheTopmostTargetBeforeEnding) {
    auto& slotA = ui.Element("SlotA", nullptr, {0, 0, 100, 100});
    slotA.AddComponent<Listener>();
    auto& slotB = ui.Element("SlotB", nullptr, {300, 0, 100, 100});
    slotB.AddComponent<Listener>();
    auto& cover = ui.Element("Cover", &slotB, {0, 0, 100, 100});  // on top of B, and hears drops too
    cover.AddComponent<Listener>();
    auto& item = ui.Element("Item", nullptr, {10, 10, 50, 50});
    auto& itemListener = item.AddComponent<Listener>();
    // A dragged icon lets rays through so the drop reaches what lies below it.
    auto& itemGroup = item.AddComponent<CanvasGroup>();

    ui.Pointer(30, 30, true);
    ui.Pointer(35, 30, true);  // 5 pixels: not yet a drag
    EXPECT_EQ(Take(), Journal{"Item.down"});
    itemGroup.BlocksRaycasts = false;
    ui.Pointer(45, 30, true);  // 15 pixels from the press
    EXPECT_EQ(Take(), (Journal{"Item.begin", "Item.drag"}));
    EXPECT_EQ(itemListener.BeginDelta, float2(15, 0));
    ui.Pointer(45, 30, true);  // no motion, no drag event
    ui.Pointer(330, 30, true);
    EXPECT_EQ(Take(), Journal{"Item.drag"});
    ui.Pointer(330, 30, false);
    // The cover is the topmost under the pointer; no click after a drag.
    EXPECT_EQ(Take(), (Journal{"Item.up", "Cover.drop", "Item.end"}));
    EXPECT_EQ(cover.GetComponent<Listener>()->Dropped, "Item");
}

TEST_F(UiEvents, ADropBubblesFromTheTopHitAndAReleaseOverNothingOnlyEndsTheDrag) {
    auto& slot = ui.Element("Slot", nullptr, {300, 0, 100, 100});
    slot.AddComponent<Listener>();
    ui.Element("Frame", &slot, {0, 0, 100, 100});  // an image without handlers on the slot
    auto& item = ui.Element("Item", nullptr, {0, 0, 50, 50});
    item.AddComponent<Listener>();
    auto& group = item.AddComponent<CanvasGroup>();

    ui.Pointer(20, 20, true);
    group.BlocksRaycasts = false;
    ui.Pointer(350, 50, true);
    ui.Pointer(350, 50, false);
    EXPECT_EQ(Take(), (Journal{"Item.down", "Item.begin", "Item.drag", "Item.up", "Slot.drop", "Item.end"}));

    group.BlocksRaycasts = true;
    ui.Pointer(20, 20, true);
    group.BlocksRaycasts = false;
    ui.Pointer(700, 500, true);
    ui.Pointer(700, 500, false);
    EXPECT_EQ(Take(), (Journal{"Item.down", "Item.begin", "Item.drag", "Item.up", "Item.end"}));
}

TEST_F(UiEvents, ADragOfAnotherObjectThanThePressedOneReleasesThePressWhenItBegins) {
    auto& list = ui.Element("List", nullptr, {0, 0, 400, 400});
    auto& listListener = list.AddComponent<Listener>();
    auto& row = ui.Element("Row", &list, {0, 0, 400, 100});
    row.AddComponent<Button>();

    ui.Pointer(50, 50, true);
    EXPECT_EQ(Take(), Journal{});  // the row's button heard the press; the list did not
    ui.Pointer(50, 100, true);
    ui.Pointer(50, 100, false);
    EXPECT_EQ(Take(), (Journal{"List.begin", "List.drag", "List.drop", "List.end"}));
    EXPECT_FALSE(row.GetComponent<Button>()->IsPressed());
    (void)listListener;
}

TEST_F(UiEvents, ADraggedObjectThatIsDestroyedHearsNothingMoreAndIsNotDropped) {
    auto& bin = ui.Element("Bin", nullptr, {300, 0, 100, 100});
    bin.AddComponent<Consumer>();
    auto& item = ui.Element("Item", nullptr, {0, 0, 50, 50});
    item.AddComponent<Listener>();
    auto& group = item.AddComponent<CanvasGroup>();

    ui.Pointer(20, 20, true);
    group.BlocksRaycasts = false;
    ui.Pointer(350, 50, true);
    ui.Pointer(350, 50, false);
    // The item is only marked for destruction until the frame ends, but it hears nothing more.
    EXPECT_EQ(Take(), (Journal{"Item.down", "Item.begin", "Item.drag", "Item.up", "Bin.drop"}));
    ui.runtime.EndOfFrame();

    // Nothing is dropped once the dragged object has gone mid-drag.
    auto& other = ui.Element("Other", nullptr, {0, 0, 50, 50});
    other.AddComponent<Listener>();
    ui.Pointer(20, 20, true);
    ui.Pointer(40, 20, true);
    ui.runtime.Destroy(other);
    ui.runtime.EndOfFrame();
    ui.Pointer(350, 50, true);
    ui.Pointer(350, 50, false);
    EXPECT_EQ(Take(), (Journal{"Other.down", "Other.begin", "Other.drag"}));
}

TEST_F(UiEvents, ThePressHitOfADragNeverNamesAnObjectOrGraphicDestroyedSince) {
    auto& list = ui.Element("List", nullptr, {0, 0, 400, 400});
    auto& listener = list.AddComponent<Listener>();
    auto& row = ui.Element("Row", &list, {0, 0, 400, 100});
    auto& other = ui.Element("Other", &list, {0, 200, 400, 100});

    ui.Pointer(50, 50, true);
    ui.Pointer(50, 80, true);
    EXPECT_EQ(listener.PressHit.Object, &row);
    ui.runtime.Destroy(row);  // the pressed row goes mid-drag (a scene load does the same)
    ui.runtime.EndOfFrame();
    ui.Pointer(50, 90, true);
    EXPECT_EQ(listener.PressHit.Object, nullptr);
    EXPECT_EQ(listener.PressHit.Target, nullptr);
    ui.Pointer(50, 90, false);
    EXPECT_EQ(listener.PressHit.Object, nullptr);

    ui.Pointer(50, 250, true);  // pressed on Other, whose image alone goes
    ui.Pointer(50, 280, true);
    ui.runtime.Destroy(*other.GetComponent<Image>());
    ui.runtime.EndOfFrame();
    ui.Pointer(50, 290, true);
    EXPECT_EQ(listener.PressHit.Object, &other);
    EXPECT_EQ(listener.PressHit.Target, nullptr);
    ui.Pointer(50, 290, false);
    EXPECT_EQ(Take().back(), "List.end");
}

TEST_F(UiEvents, APointerReadBetweenReportsNamesNothingDestroyedSince) {
    auto& panel = ui.Element("Panel", nullptr, {0, 0, 400, 400});
    panel.AddComponent<Listener>();
    auto& row = ui.Element("Row", &panel, {0, 0, 400, 100});
    ui.Pointer(50, 50, true);
    ui.Pointer(50, 80, true);  // dragging the panel by its row
    const PointerEventData* held = ui.events.Pointer(0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->PointerCurrentRaycast.Object, &row);
    EXPECT_EQ(held->PointerDrag, &panel);

    // A scene load, say, takes the whole panel before the next report.
    ui.runtime.Destroy(panel);
    ui.runtime.EndOfFrame();
    held = ui.events.Pointer(0);
    EXPECT_EQ(held->PointerCurrentRaycast.Object, nullptr);
    EXPECT_EQ(held->PointerCurrentRaycast.Target, nullptr);
    EXPECT_EQ(held->PointerPressRaycast.Object, nullptr);
    EXPECT_EQ(held->PointerPressRaycast.Target, nullptr);
    EXPECT_EQ(held->PointerPress, nullptr);
    EXPECT_EQ(held->PointerDrag, nullptr);
    EXPECT_TRUE(held->Dragging);  // still held: the drag ends at the release
}

}  // namespace
