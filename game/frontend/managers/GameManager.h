// GameManager: the front end's keeper of the fight's state. It turns the shared experience
// container's level-ups into LevelUpEvent (Pause), records the state each skill pick carries,
// and offers PlayGame and StopGame to the pause and settings panels (PlayPauseGameEvent). It
// never starts the fight itself: the world starts in play, and before its first frame the game
// manager only sets its own copy to Play.
//
// A level-up halts the fight until a skill is picked. While that pick is pending, PlayGame keeps
// the fight paused and raises nothing, so pausing and resuming over the open skill panel cannot
// set the world going. A level reached while a pick is pending (two in one frame of pick-ups) waits
// its turn: it is raised in the first frame after that pick, so every level gets a choice of its
// own and no offer is replaced before the player has seen it. A level-up that no skill could
// answer (every skill has had its last offer) does not halt the fight at all and raises nothing.
//
// Instance is the most recently created game manager (no duplicate check), and null again once
// that one is destroyed. It listens to the container and the bus while enabled. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/EventBinding.h"
#include "game/core/factories/IXpDataContainer.h"
#include "game/enums/GameStateType.h"
#include "game/events/SkillSelectedEvent.h"

namespace Velmora::Managers {

class GameManager final : public Scenes::Component {
public:
    static GameManager* Instance() { return _instance.Get(); }

    void PlayGame();
    void StopGame();

    void HandleOnLevelValueChanged(int32_t level);
    void HandleOnSkillSelected(EventBuses::SkillSelectedEvent skillSelectedEvent);

    Enums::GameStateType GameState() const { return _gameStateType; }
    // A level-up has halted the fight and no skill has been picked since.
    bool IsWaitingForSkillPick() const { return _skillPickPending; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Whether a level-up would have a skill to offer; true in a scene without a skill manager.
    bool CanOfferSkills() const;
    void RaiseLevelUp(int32_t level);

    static inline Scenes::Handle<GameManager> _instance;

    Enums::GameStateType _gameStateType = Enums::GameStateType::None;
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> _xpDataContainer;
    EventBuses::EventBinding<EventBuses::SkillSelectedEvent> _skillEventBinding;
    bool _skillPickPending = false;
    std::deque<int32_t> _levelsAwaitingPick;
};

}  // namespace Velmora::Managers
