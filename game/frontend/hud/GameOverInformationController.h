// GameOverInformationController: what the game-over panel sums up of the fight. It notes the gold
// saved when the fight began and follows the total (UpdateCurrencyEvent) and the level (the
// shared experience container) while enabled, so the panel can show the level reached, the gold
// gained in this fight (0 when none was picked up) and the skills taken (SetHavingSkillOnUI, one
// list entry per skill taken, at its level).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventBinding.h"
#include "game/core/factories/IXpDataContainer.h"
#include "game/events/UpdateCurrencyEvent.h"
#include "game/frontend/hud/UISkillObjectController.h"
#include "game/frontend/skills/SkillManager.h"

namespace Velmora::Hud {

class GameOverInformationController final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Text> goldText;
    Scenes::Handle<Ui::Text> levelText;
    Scenes::Handle<Skills::SkillManager> skillManager;
    Scenes::Handle<UISkillObjectController> skillObject;
    Scenes::Handle<Scenes::SceneObject> skillParent;

    void SetHavingSkillOnUI();
    void SetGameOverPanelGoldAmount();
    // The gold gained since the fight began, held at the ends of the stored type.
    int32_t EarnedGold() const;

    void HandleOnCurrencyUpdate(std::shared_ptr<EventBuses::UpdateCurrencyEvent> updateCurrencyEvent);
    void HandleOnLevelValueChanged(int32_t level);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    EventBuses::EventBinding<EventBuses::UpdateCurrencyEvent> _playerDyingBinding;
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> _xpDataContainer;
    int32_t _goldAmount = 0;
    int32_t _earnedGoldAmount = 0;
};

}  // namespace Velmora::Hud
