/*
 * Calls GetEntity solely for its effect, dropping the entity it returns.
 */
#include "game/authorings/TargetProjectileAuthoring.h"

namespace Velmora::Authorings {

void TargetProjectileBaker::Bake(const TargetProjectileAuthoring&) {
    GetEntity(Scenes::TransformUsageFlags::Dynamic);
}

}  // namespace Velmora::Authorings
