// PurchaseButton: the shop's button for one limb type. Its click (the button on the same object,
// unless _button names another) plays the click sound and tells PurchaseButtonClicked the type;
// a click within 0.1 s of the last accepted one is ignored, so a double tap buys once.
#pragma once

#include <limits>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "game/enums/LimbType.h"

namespace Velmora::Purchase {

class PurchaseButton final : public Scenes::Component {
public:
    static constexpr double ClickInterval = 0.1;  // seconds

    static inline Core::Event<Enums::LimbType> PurchaseButtonClicked;

    Enums::LimbType limbType = Enums::LimbType::NONE;
    Scenes::Handle<Ui::Button> _button;

    Enums::LimbType LimbType() const { return limbType; }
    void OnPurchaseButton();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first click is always taken, however soon after the lobby opens.
    double _lastClickTime = -std::numeric_limits<double>::infinity();
};

// The check scene files run on a purchase button: throws FieldError naming the field.
void CheckPurchaseButton(const PurchaseButton& button);

}  // namespace Velmora::Purchase
