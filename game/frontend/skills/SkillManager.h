// SkillManager: owns the fight's skills and fills the skill panel at every level-up. At creation
// it collects the slots under _skillSlotParent and the skill controllers on its own object and
// below (both in hierarchy order, active objects only), builds the shuffler over the skills with
// a retirement level of 5 and resets every skill to level 0, so levels live as long as the scene.
//
// On LevelUpEvent (while enabled) it asks for one skill per slot and shows item i in slot i;
// slots an offer leaves out show nothing and refuse taps. With no skill left at all it offers
// nothing and logs it, without throwing into the raise (the game manager does not halt the fight
// for such a level-up, see HasSkillsToOffer).
//
// _shuffleSeed 0 draws a seed for every scene from the shared generator (fresh in every run unless
// the run fixes that generator's seed); any other value gives the same offers for the same picks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBinding.h"
#include "game/events/LevelUpEvent.h"
#include "game/frontend/skills/ISkillShuffleController.h"
#include "game/frontend/skills/ISkillSlotController.h"

namespace Velmora::Skills {

class SkillManager final : public Scenes::Component {
public:
    static constexpr int32_t MaxUsagePerItem = 5;

    Scenes::Handle<Scenes::SceneObject> _skillSlotParent;
    uint32_t _shuffleSeed = 0;

    // Every skill, in hierarchy order.
    std::vector<Abstracts::Controllers::ISkillController*> GetAllSkills() const { return _skillControllers; }
    // The skills picked at least once, in the same order.
    std::vector<Abstracts::Controllers::ISkillController*> GetActiveSkills() const;
    // Whether a level-up would find a skill to offer.
    bool HasSkillsToOffer() const { return _skillShuffleController && _skillShuffleController->HasItemsLeft(); }
    const std::vector<Abstracts::Skills::ISkillSlotController*>& Slots() const { return _skillSlotControllers; }

    void HandleOnLevelUp(EventBuses::LevelUpEvent levelUpEvent);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Abstracts::Skills::ISkillSlotController*> _skillSlotControllers;
    std::vector<Abstracts::Controllers::ISkillController*> _skillControllers;
    std::unique_ptr<Abstracts::Skills::ISkillShuffleController> _skillShuffleController;
    EventBuses::EventBinding<EventBuses::LevelUpEvent> _levelUpEvent;
};

}  // namespace Velmora::Skills
