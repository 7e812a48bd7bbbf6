// WarningPanelController: the one warning panel, reached through Instance(), on which scripts show
// refusals to the player. SetMessage shows the panel and adds the message as a line of its own
// under those still shown; the panel hides, and its text empties, defaultWarningMessageOpenTime
// seconds after the last message. ResetTime restarts that wait.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/patterns/MonoSingleton.h"

namespace Velmora::Hud {

class WarningPanelController final : public Patterns::MonoSingleton<WarningPanelController> {
public:
    Scenes::Handle<Scenes::SceneObject> panel;
    Scenes::Handle<Ui::Text> warningMessageText;
    float defaultWarningMessageOpenTime = 3.0f;

    void SetMessage(const std::string& message);
    void ResetTime() { _warningMessageOpenTime = defaultWarningMessageOpenTime; }
    float TimeLeft() const { return _warningMessageOpenTime; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowPanel(bool shown);
    void SetText(std::string text);
    std::string Text() const;

    float _warningMessageOpenTime = 0.0f;
};

}  // namespace Velmora::Hud
