/*
 * Turns each level-up event into an offer: the shuffler draws at most one skill per slot and the
 * slots receive them by index. OnCreate has to run before the first event, as it fills both lists
 * and builds the shuffler that the handler asks. Skill pointers are shared between this class, the
 * shuffler and the slots, and none of them deletes a skill.
 */
#include "game/frontend/skills/SkillManager.h"

#include <random>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/helpers/MonoExtensions.h"
#include "game/frontend/skills/SkillShuffleController.h"

namespace Velmora::Skills {

using namespace EventBuses;
using Abstracts::Controllers::ISkillController;

namespace {

using LevelUpHandler = EventBinding<LevelUpEvent>::WithArgsHandler;

}  // namespace

void SkillManager::OnCreate() {
    // Without a slot parent the slot list stays empty, and a level-up then asks for 0 skills.
    if (Scenes::SceneObject* parent = _skillSlotParent.Get())
        _skillSlotControllers = parent->GetComponentsInChildren<Abstracts::Skills::ISkillSlotController>();
    _skillControllers = Owner().GetComponentsInChildren<ISkillController>();
    const uint64_t seed = _shuffleSeed != 0 ? _shuffleSeed : Helpers::MonoExtensions::SharedGenerator()();
    // The shuffler gets its own copy of the list, so a skill it retires still shows up in
    // GetAllSkills and GetActiveSkills.
    _skillShuffleController = std::make_unique<SkillShuffleController>(_skillControllers, MaxUsagePerItem, seed);
    for (ISkillController* skill : _skillControllers) skill->ResetSkill();
}

void SkillManager::OnEnable() {
    _levelUpEvent.Add(LevelUpHandler::From<&SkillManager::HandleOnLevelUp>(this));
    EventBus<LevelUpEvent>::Register(_levelUpEvent);
}

void SkillManager::OnDisable() {
    _levelUpEvent.Remove(LevelUpHandler::From<&SkillManager::HandleOnLevelUp>(this));
    EventBus<LevelUpEvent>::Deregister(_levelUpEvent);
}

std::vector<ISkillController*> SkillManager::GetActiveSkills() const {
    std::vector<ISkillController*> active;
    for (ISkillController* skill : _skillControllers)
        if (skill->GetLevel() > 0) active.push_back(skill);
    return active;
}

void SkillManager::HandleOnLevelUp(LevelUpEvent) {
    std::vector<ISkillController*> offer;
    // Asked first because Shuffle throws on an empty pool.
    if (HasSkillsToOffer()) offer = _skillShuffleController->Shuffle(int32_t(_skillSlotControllers.size()));
    else Log::Info("skill manager '{}': every skill has had its last offer; this level-up offers none", Owner().Name());
    // The offer can be shorter than the panel: with 3 slots and 2 skills drawn, slots 0 and 1 are
    // filled and slot 2 is cleared.
    for (size_t i = 0; i < _skillSlotControllers.size(); ++i) {
        if (i < offer.size()) _skillSlotControllers[i]->SetContent(offer[i]);
        else _skillSlotControllers[i]->ClearContent();
    }
}

}  // namespace Velmora::Skills
