// Components the entity world itself understands.
#pragma once

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Ecs {

// Marks a template (prefab) entity: queries and update requirements skip it unless they ask for
// templates, and Instantiate drops it from the copies.
struct TemplateTag : IComponentData {};

// The entities instantiated and destroyed together with the entity that holds this buffer. By
// convention the first element is the holder itself.
struct LinkedEntityGroup : IBufferElementData {
    static constexpr int InternalBufferCapacity = 1;
    Entity Value;
    void VisitEntities(auto&& visit) { visit(Value); }
};

// Put on the remains of a destroyed entity that still carries cleanup components.
struct RemainsTag : IComponentData {};

}  // namespace Velmora::Ecs
