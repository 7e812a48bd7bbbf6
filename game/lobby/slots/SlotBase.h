// SlotBase: a drop target that holds at most one item icon under slotRectTransform. The held icon
// is a weak reference: a destroyed icon leaves the slot reading empty. Dropped refuses an icon
// while the slot holds another one, so an icon is never orphaned by a second.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Slots {

class ItemController;

class SlotBase : public Scenes::Component, public Ui::IDropHandler {
public:
    Scenes::Handle<Ui::RectTransform> slotRectTransform;

    bool IsEmpty() const;
    // The held icon; after UnDropped, still the icon that left until the next drop. Null once
    // that icon is destroyed.
    ItemController* CurrentItem() const;

    void OnDrop(Ui::PointerEventData& data) override = 0;
    // Puts `item` here; false (and nothing changes) while another icon is held.
    virtual bool Dropped(ItemController& item, bool isSave, bool isUndrop, bool isInitialize);
    virtual void UnDropped();

    void OnCreate() override;

protected:
    // The icon a drop carries, or null when the dragged object is no icon.
    static ItemController* DraggedItem(const Ui::PointerEventData& data);

    bool _isEmpty = true;
    Scenes::Handle<ItemController> _currentItem;
};

}  // namespace Velmora::Slots
