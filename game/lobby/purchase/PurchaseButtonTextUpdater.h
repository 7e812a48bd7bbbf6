// PurchaseButtonTextUpdater: shows the price of its purchase button's limb type on the button's
// label once the lobby starts, and lays the button out again at once for the new text.
#pragma once

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/inventory/ItemPriceData.h"
#include "game/lobby/purchase/PurchaseButton.h"

namespace Velmora::Purchase {

class PurchaseButtonTextUpdater final : public Scenes::Component {
public:
    Scenes::Handle<Ui::RectTransform> rectTransform;
    Scenes::Handle<Ui::Text> text;
    Scenes::Handle<PurchaseButton> purchaseButton;
    Scenes::AssetRef<Inventory::ItemPriceData> itemPriceData;

    void OnStart() override;
};

// The check scene files run on the label: throws FieldError naming the missing field.
void CheckPurchaseButtonTextUpdater(const PurchaseButtonTextUpdater& updater);

}  // namespace Velmora::Purchase
