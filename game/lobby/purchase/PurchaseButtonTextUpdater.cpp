/*
 * Looks up a price by the button's limb type and writes it to a label in OnStart; a later change
 * of type or price is not followed.
 */
#include "game/lobby/purchase/PurchaseButtonTextUpdater.h"

#include <string>

#include "engine/scene/FieldError.h"
#include "engine/ui/LayoutGroup.h"

namespace Velmora::Purchase {

void PurchaseButtonTextUpdater::OnStart() {
    Ui::Text* label = text.Get();
    PurchaseButton* button = purchaseButton.Get();
    if (!label || !button || !itemPriceData) return;
    label->SetText(std::to_string(itemPriceData->GetPrice(button->LimbType())));
    // The rect is optional: the check below does not ask for it, and without it the text is still
    // set.
    if (Ui::RectTransform* rect = rectTransform.Get()) Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void CheckPurchaseButtonTextUpdater(const PurchaseButtonTextUpdater& updater) {
    if (updater.text.IsEmpty()) throw Scenes::FieldError::At("text", "names no label for the price");
    if (updater.purchaseButton.IsEmpty()) throw Scenes::FieldError::At("purchaseButton", "names no purchase button whose price to show");
    if (!updater.itemPriceData) throw Scenes::FieldError::At("itemPriceData", "names no prices");
}

}  // namespace Velmora::Purchase
