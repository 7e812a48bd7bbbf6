// SkillPanelController: opens the skill panel (through its fader) on every LevelUpEvent and closes
// it on every SkillSelectedEvent, while enabled. A fader left empty in the file is the one on the
// panel's own object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/EventBinding.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/SkillSelectedEvent.h"
#include "game/frontend/CanvasGroupOpenCloseHandler.h"

namespace Velmora::Skills {

class SkillPanelController final : public Scenes::Component {
public:
    Scenes::Handle<Frontend::CanvasGroupOpenCloseHandler> _canvasGroupOpenCloseHandler;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenCanvas();
    void CloseCanvas();

    EventBuses::EventBinding<EventBuses::LevelUpEvent> _levelUpEvent;
    EventBuses::EventBinding<EventBuses::SkillSelectedEvent> _skillSelectedEvent;
};

}  // namespace Velmora::Skills
