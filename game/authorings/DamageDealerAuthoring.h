// What melee and range damage dealers share: the five designer fields and the baking of the attack
// data. The first attack interval is the longest one (MaxDamageTime); the dealers draw later ones.
// Only the attacker tag tells the two kinds apart.
#pragma once

#include <cstdint>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

class DamageDealerAuthoring : public Scenes::Component {
public:
    int32_t MaxDamage = 0;
    int32_t MinDamage = 0;
    float MinDamageTime = 0.0f;
    float MaxDamageTime = 0.0f;
    float AttackRange = 0.0f;
};

template <class TAuthoring, class TAttackerTag>
class DamageDealerBaker : public Scenes::Baker<TAuthoring> {
public:
    void Bake(const TAuthoring& authoring) override {
        using namespace Components;
        const Ecs::Entity entity = this->GetEntity(Scenes::TransformUsageFlags::Dynamic);
        this->template AddComponent<MoveStateTag>(entity);
        this->template AddComponent<AttackStateTag>(entity);
        this->template AddComponent<TAttackerTag>(entity);
        this->AddComponent(entity, RandomData{{}, RandomGenerator::FromSeed(this->NextSeed())});
        this->AddComponent(entity, DamageRangeData{{}, authoring.AttackRange});
        this->AddComponent(entity, DamageData{{}, authoring.MinDamage, authoring.MaxDamage});
        this->AddComponent(entity, DamageTimeData{{}, 0.0f, authoring.MaxDamageTime, authoring.MaxDamageTime,
                                                  authoring.MinDamageTime});
    }
};

}  // namespace Velmora::Authorings
