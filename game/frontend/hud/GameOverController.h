// GameOverController: shows the game-over panel when the player dies. The panel is hidden from
// creation; on PlayerDyingEvent (while enabled) the information controller fills in the skills
// taken and the gold earned, and 2 seconds later the panel shows, for the rest of the scene. The
// wait is the component's own task: a controller gone before then shows nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "game/core/EventBinding.h"
#include "game/events/PlayerDyingEvent.h"
#include "game/frontend/hud/GameOverInformationController.h"

namespace Velmora::Hud {

class GameOverController final : public Scenes::Component {
public:
    static constexpr float ShowDelay = 2.0f;

    Scenes::Handle<Scenes::SceneObject> _gameOverPanel;
    Scenes::Handle<GameOverInformationController> informationController;

    void HandleOnPlayerDying();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Scenes::Task<> ShowPanelLater();

    EventBuses::EventBinding<EventBuses::PlayerDyingEvent> _playerDyingBinding;
};

}  // namespace Velmora::Hud
