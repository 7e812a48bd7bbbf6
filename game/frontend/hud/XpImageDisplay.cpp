/*
 * Turns experience sums from the shared container into the fill of an image. Creation takes the
 * container, and enabling and disabling add and remove the handler; with no container the bar is
 * left as it is.
 */
#include "game/frontend/hud/XpImageDisplay.h"

#include "game/frontend/hud/BarFill.h"
#include "game/frontend/hud/SharedXpContainer.h"

namespace Velmora::Hud {

namespace {

using XpHandler = Abstracts::DataContainers::IXpDataContainer::XpValueChangedHandler;

}  // namespace

void XpImageDisplay::OnCreate() { _xpDataContainer = SharedXpContainer("XpImageDisplay", *this); }

void XpImageDisplay::OnEnable() {
    if (_xpDataContainer) _xpDataContainer->AddOnXpValueChanged(XpHandler::From<&XpImageDisplay::HandleOnXpValueChanged>(this));
}

void XpImageDisplay::OnDisable() {
    if (_xpDataContainer) _xpDataContainer->RemoveOnXpValueChanged(XpHandler::From<&XpImageDisplay::HandleOnXpValueChanged>(this));
}

void XpImageDisplay::HandleOnXpValueChanged(int32_t current, int32_t max) {
    // Both sums become floats before the division: 30 of 120 fills 0.25, where whole numbers would
    // give 0.
    if (Ui::Image* image = _xpImage.Get()) image->SetFillAmount(BarFill(float(current), float(max)));
}

}  // namespace Velmora::Hud
