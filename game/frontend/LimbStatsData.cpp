#include "game/frontend/LimbStatsData.h"

#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::DataContainers {

void LimbStatsData::Register() {
    using Scenes::FieldRange;
    // A limb that adds no health would make a player who could die of carrying it; one without an
    // attack time would attack every frame.
    Scenes::TypeRegistry::Record<LimbStatsData>("LimbStatsData")
        .Field("_damage", &LimbStatsData::_damage, FieldRange::AtLeast(0))
        .Field("_moveSpeed", &LimbStatsData::_moveSpeed, FieldRange::AtLeast(0))
        .Field("_health", &LimbStatsData::_health, FieldRange::Above(0))
        .Field("_attackTime", &LimbStatsData::_attackTime, FieldRange::Above(0));
}

}  // namespace Velmora::DataContainers
