// ItemSlotController: makes an item icon a drop target. An icon dropped on an equal one (same
// asset, same level, below the top level) merges into it one level up; on any other icon the two
// swap slots.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/lobby/slots/SlotBase.h"

namespace Velmora::Slots {

class ItemSlotController final : public SlotBase {
public:
    static constexpr int32_t MaxItemLevel = 8;
    static inline Core::Event<> ItemMerged;

    // The icon's own controller; empty in the file means the one on this object.
    Scenes::Handle<ItemController> item;

    // Same asset, kind and level (a drop of one on the other merges or, past the top, does nothing).
    static bool IsSameItem(const ItemController& target, const ItemController& dragged);
    // A drop of `dragged` on `target` would merge them.
    static bool CanMerge(const ItemController& target, const ItemController& dragged);

    void OnCreate() override;
    void OnDrop(Ui::PointerEventData& data) override;

private:
    void Merge(ItemController& target, ItemController& dragged);
    static void Swap(ItemController& target, ItemController& dragged);
};

}  // namespace Velmora::Slots
