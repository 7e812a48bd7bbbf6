/*
 * Shows messages on a panel for a limited time. A new message opens the panel and restarts the
 * countdown, which the update runs down by frame time until it hides the panel and clears the
 * text.
 */
#include "game/frontend/hud/WarningPanelController.h"

#include "engine/scene/SceneRuntime.h"

namespace Velmora::Hud {

void WarningPanelController::OnStart() {
    ResetTime();
    SetText("");
    ShowPanel(false);
}

void WarningPanelController::SetMessage(const std::string& message) {
    ShowPanel(true);
    ResetTime();
    // With "A" still shown, "B" gives "A", a line break and "B"; once the text has been cleared,
    // "B" stands alone.
    const std::string shown = Text();
    SetText(shown.empty() ? message : shown + "\n" + message);
}

void WarningPanelController::OnUpdate() {
    // Zero or less means the countdown has ended, so the hiding below runs once per countdown.
    if (_warningMessageOpenTime <= 0.0f) return;
    _warningMessageOpenTime -= Runtime().Time().DeltaTime;
    if (_warningMessageOpenTime > 0.0f) return;
    ShowPanel(false);
    SetText("");
}

void WarningPanelController::ShowPanel(bool shown) {
    if (Scenes::SceneObject* found = panel.Get()) found->SetActive(shown);
}

void WarningPanelController::SetText(std::string text) {
    if (Ui::Text* found = warningMessageText.Get()) found->SetText(std::move(text));
}

std::string WarningPanelController::Text() const {
    const Ui::Text* found = warningMessageText.Get();
    return found ? found->GetText() : std::string();
}

}  // namespace Velmora::Hud
