/*
 * Copies the locker's price into the label one time, at start, so a later change of slotPrice does
 * not reach the label by itself.
 */
#include "game/lobby/purchase/SlotPriceUpdater.h"

#include <string>

#include "engine/scene/FieldError.h"
#include "engine/ui/LayoutGroup.h"

namespace Velmora::Purchase {

void SlotPriceUpdater::OnStart() {
    Ui::Text* label = text.Get();
    SlotLocker* locker = slotLocker.Get();
    if (!label || !locker) return;
    label->SetText(std::to_string(locker->SlotPrice()));
    // Must follow SetText, because the layout is measured from the new digits; without a
    // rectTransform the text still changes.
    if (Ui::RectTransform* rect = rectTransform.Get()) Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void CheckSlotPriceUpdater(const SlotPriceUpdater& updater) {
    if (updater.text.IsEmpty()) throw Scenes::FieldError::At("text", "names no label for the price");
    if (updater.slotLocker.IsEmpty()) throw Scenes::FieldError::At("slotLocker", "names no slot locker whose price to show");
}

}  // namespace Velmora::Purchase
