// SkillControllerBase: the scene side of one skill, a component under the skill manager. It owns
// the skill's level and its skill-data asset (skillTypeData). A pick (ApplyEffect) hands the data
// of the level before the pick to the fight (UpgradeSystemData) and then raises the level, so the
// first pick sends entry 0. An error of the data propagates out of ApplyEffect before the level
// rises; a hand-over that reaches nothing (its system missing from the default world, which is
// looked up at each pick, never kept) is logged and leaves the level as it was.
//
// Two families: DamageSkillControllerBase reads a DamageOverTimeSkillTypeData, BuffSkillControllerBase
// a BuffSkillTypeData; scene files are refused when skillTypeData names no asset of that class.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ecs/SystemSlot.h"
#include "engine/ecs/World.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/skills/controllers/IGenericSkillController.h"
#include "game/frontend/skills/controllers/ISkillController.h"
#include "game/frontend/skills/controllers/SkillLevelController.h"
#include "game/frontend/skills/data/AbstractSkillData.h"
#include "game/frontend/skills/data/AreaOfEffectData.h"
#include "game/frontend/skills/data/DisposableEffectData.h"
#include "game/frontend/skills/data/SelfEffectData.h"
#include "game/frontend/skills/data/SkillBuffComponent.h"
#include "game/frontend/skills/data/SkillDamageComponent.h"
#include "game/frontend/skills/data/TimedEffectComponent.h"

namespace Velmora::Controllers {

template <class T1, class T2, class T3>
class SkillControllerBase : public Scenes::Component,
                            public Abstracts::Controllers::ISkillController,
                            public Abstracts::Controllers::IGenericSkillController<T1, T2, T3> {
public:
    Scenes::AssetRef<Skills::AbstractSkillData> skillTypeData;

    int32_t GetLevel() const final { return levelController->GetLevel(); }
    void ResetSkill() final { levelController = std::make_unique<SkillLevelController>(0); }
    void ApplyEffect() override {
        if (UpgradeSystemData()) UpgradeLevel();
    }
    std::tuple<T1, T2, T3> GetData() const override {
        if (!skillTypeData) throw Core::NullReferenceException(Owner().Name() + " has no skill data");
        return skillTypeData->template GetData<T1, T2, T3>(GetLevel());
    }
    Skills::SkillCanvasData GetCanvasData(int32_t skillLevel) const override {
        return skillTypeData ? skillTypeData->GetCanvasData(skillLevel) : Skills::SkillCanvasData{};
    }

    void OnCreate() override {
        levelController = std::make_unique<SkillLevelController>(0);
        InitializeSystemClass();
    }

protected:
    virtual void InitializeSystemClass() {}
    // Hands the current level's data over; false when it reached nothing.
    virtual bool UpgradeSystemData() = 0;
    void UpgradeLevel() { levelController->IncreaseLevel(); }

    // Gives `model` to the default world's System; logs and gives false when there is none.
    template <class System, class Model>
    bool HandOver(const Model& model) const {
        Ecs::World* world = Ecs::World::Default();
        System* system = world ? world->GetExistingSystem<System>() : nullptr;
        if (!system) {
            Log::Error("skill '{}': no {} in the default world; the pick reaches nothing and the skill stays at level {}",
                       Owner().Name(), Ecs::TypeName(typeid(System)), GetLevel());
            return false;
        }
        system->SetData(model);
        return true;
    }

private:
    std::unique_ptr<Abstracts::Controllers::ISkillLevelController> levelController = std::make_unique<SkillLevelController>(0);
};

using DamageSkillControllerBase = SkillControllerBase<Skills::SkillDamageComponent, Skills::TimedEffectComponent, Skills::AreaOfEffectData>;
using BuffSkillControllerBase =
    SkillControllerBase<Skills::SkillBuffComponent, const Skills::DisposableEffectData*, const Skills::SelfEffectData*>;

}  // namespace Velmora::Controllers
