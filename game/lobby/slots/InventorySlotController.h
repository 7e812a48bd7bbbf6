// InventorySlotController: a slot of the lobby's inventory (and the base of the character's
// slots). It saves its content and lock state under its object's name at every change; a locked
// slot shows its lock and price tag and refuses drops.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/lobby/slots/SlotBase.h"
#include "game/lobby/slots/SlotDataSaver.h"

namespace Velmora::Slots {

class InventorySlotController : public SlotBase {
public:
    InventorySlotController() : _slotDataSaver(*this) {}

    Scenes::Handle<Ui::Image> lockImage;
    bool isLocked = false;
    Scenes::Handle<Ui::Image> frameImage;
    Scenes::Handle<Scenes::SceneObject> priceObject;
    float4 lockedColor{0.45f, 0.45f, 0.5f, 1.0f};
    float4 unlockedColor{1.0f};

    bool IsLocked() const { return isLocked; }
    Slots::SlotDataSaver& SlotDataSaver() { return _slotDataSaver; }

    void Lock();
    void UnLock(bool isInInitialize = false);
    void LockCheck();
    // Saves the current content with the current lock flag.
    void LockDataSave();
    // Saves the empty record with the current lock flag.
    void SlotDataClear();
    bool IsFillable() const { return IsEmpty() && !isLocked; }
    const std::string& GetID() const;

    void OnDrop(Ui::PointerEventData& data) override;
    bool Dropped(ItemController& item, bool isSave, bool isUndrop, bool isInitialize) override;
    void UnDropped() override;

private:
    SlotData RecordOf(const ItemController* item) const;

    Slots::SlotDataSaver _slotDataSaver;
};

}  // namespace Velmora::Slots
