// SlotInformation: the one panel that shows a tapped item's stats and sells it for half its
// price. It opens on every icon tap (ItemController::Tapped) while enabled, except while the
// onboarding runs. A sale is refused with "You cannot sell your last limb." while fewer than two
// limbs are on the character, whichever slot the shown item lies in, so the player can always
// fight.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/inventory/ItemPriceData.h"
#include "game/patterns/MonoSingleton.h"

namespace Velmora::Slots {
class CharacterSlotController;
class ItemController;
}  // namespace Velmora::Slots

namespace Velmora::Lobby {

class SlotInformation final : public Patterns::MonoSingleton<SlotInformation> {
public:
    static constexpr const char* SellFormat = "Sell <color=#FFF800> {0} </color>";
    static constexpr const char* LastLimbMessage = "You cannot sell your last limb.";

    Scenes::Handle<Ui::RectTransform> panelRect;
    Scenes::Handle<Ui::Text> healthText;
    Scenes::Handle<Ui::Text> damageText;
    Scenes::Handle<Ui::Text> speedText;
    Scenes::Handle<Ui::Text> priceText;
    Scenes::Handle<Ui::Button> sellButton;
    Scenes::Handle<Ui::Button> closeButton;
    Scenes::AssetRef<Inventory::ItemPriceData> priceData;

    void SetInfo(Slots::ItemController& item);
    void ClosePanel();
    void SellButtonOnClick();

    int32_t AttachedLimbCount() const { return _attachedLimbCount; }
    bool IsOpen() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleOnDroppedItem(Slots::CharacterSlotController&) { ++_attachedLimbCount; }
    void HandleOnUnDroppedItem(Slots::CharacterSlotController&) { --_attachedLimbCount; }
    void HandleOnboardingStart() { _isOnboardingActive = true; }
    void HandleOnboardingFinish() { _isOnboardingActive = false; }
    int32_t SellPrice(const Slots::ItemController& item) const;

    Scenes::Handle<Slots::ItemController> _currentItemController;
    int32_t _attachedLimbCount = 0;
    bool _isOnboardingActive = false;
};

// "Sell <color=#FFF800> 12 </color>" for 12.
std::string SellText(int32_t price);

// The check scene files run on the panel: throws FieldError naming the field.
void CheckSlotInformation(const SlotInformation& information);

}  // namespace Velmora::Lobby
