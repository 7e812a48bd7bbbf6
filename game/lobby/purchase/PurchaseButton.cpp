/*
 * Turns clicks on a UI button into a static event carrying the limb type, so the shop can listen
 * without a reference to each button. OnEnable subscribes to the button that OnCreate has settled
 * on, and OnDisable removes the same handler.
 */
#include "game/lobby/purchase/PurchaseButton.h"

#include "engine/scene/FieldError.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Purchase {

namespace {

using ClickHandler = Core::Event<>::Handler;

}  // namespace

void PurchaseButton::OnCreate() {
    if (_button.IsEmpty()) _button = Owner().GetComponent<Ui::Button>();
}

void PurchaseButton::OnEnable() {
    if (Ui::Button* button = _button.Get()) button->OnClick.Add(ClickHandler::From<&PurchaseButton::OnPurchaseButton>(this));
}

void PurchaseButton::OnDisable() {
    if (Ui::Button* button = _button.Get()) button->OnClick.Remove(ClickHandler::From<&PurchaseButton::OnPurchaseButton>(this));
}

void PurchaseButton::OnPurchaseButton() {
    const double now = Runtime().Time().Time;
    // A dropped click leaves _lastClickTime alone: after one accepted at 5.00, a click at 5.06 is
    // ignored and one at 5.12 counts.
    if (now - _lastClickTime < ClickInterval) return;
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UIClickButton);
    PurchaseButtonClicked.Invoke(limbType);
    _lastClickTime = now;
}

void CheckPurchaseButton(const PurchaseButton& button) {
    if (button.limbType == Enums::LimbType::NONE) throw Scenes::FieldError::At("limbType", "names no limb type to buy");
}

}  // namespace Velmora::Purchase
