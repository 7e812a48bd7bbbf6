/*
 * Tracks the held icon with a weak handle and a separate _isEmpty flag, so a slot can read empty
 * while the icon that left is still known. Dropped takes the icon, clears its previous slot and
 * then enters itself in the icon; derived slots extend it with saving and events.
 */
#include "game/lobby/slots/SlotBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Slots {

void SlotBase::OnCreate() {
    if (slotRectTransform.IsEmpty()) slotRectTransform = Owner().GetComponent<Ui::RectTransform>();
}

bool SlotBase::IsEmpty() const { return _isEmpty || !CurrentItem(); }

ItemController* SlotBase::CurrentItem() const {
    ItemController* item = _currentItem.Get();
    // An icon counts as gone as soon as its destruction is requested, even while the handle still
    // finds it.
    return item && !item->IsDestroyRequested() && !item->Owner().IsDestroyRequested() ? item : nullptr;
}

bool SlotBase::Dropped(ItemController& item, bool isSave, bool isUndrop, bool isInitialize) {
    (void)isSave;
    if (!IsEmpty() && CurrentItem() != &item) return false;
    _currentItem = &item;
    if (Ui::RectTransform* place = slotRectTransform.Get()) {
        Scenes::Transform& icon = item.GetTransform();
        icon.SetParent(&place->GetTransform(), false);
        icon.LocalPosition = float3(0.0f);
        if (Ui::RectTransform* rect = item.rectTransform.Get()) rect->SetAnchoredPosition(float2(0.0f));
    }
    // Read before item.Dropped overwrites it. Leaving out this slot itself keeps an icon dropped
    // again on its own slot from clearing that slot's record.
    SlotBase* previous = item.CurrentSlotBase();
    if (isUndrop && previous && previous != this) previous->UnDropped();
    item.Dropped(*this, false);
    _isEmpty = false;
    if (!isInitialize)
        if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UILimbPutOnSlot);
    return true;
}

void SlotBase::UnDropped() { _isEmpty = true; }

ItemController* SlotBase::DraggedItem(const Ui::PointerEventData& data) {
    return data.PointerDrag ? data.PointerDrag->GetComponent<ItemController>() : nullptr;
}

}  // namespace Velmora::Slots
