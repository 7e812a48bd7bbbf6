/*
 * Requests a dynamic entity for the object and adds no components.
 */
#include "game/authorings/ModelAuthoring.h"

namespace Velmora::Authorings {

void ModelBaker::Bake(const ModelAuthoring&) { GetEntity(Scenes::TransformUsageFlags::Dynamic); }

}  // namespace Velmora::Authorings
