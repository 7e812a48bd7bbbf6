/*
 * Turns an AgentAuthoring into the components of a navigation agent. The baker checks the numbers
 * first, so a bad one throws before any component is added.
 */
#include "engine/navigation/AgentAuthoring.h"

#include <stdexcept>
#include <string>

#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentPlacement.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora::Navigation {

namespace {

// Zero passes. A Speed of -1 on an object called Guard ends the bake with "AgentAuthoring on
// 'Guard': Speed must not be negative".
void RequireNotNegative(const Scenes::SceneObject& object, const char* field, float value) {
    // Written as a negated test so that NaN is refused too.
    if (!(value >= 0.0f))
        throw std::invalid_argument("AgentAuthoring on '" + object.Name() + "': " + field + " must not be negative");
}

}  // namespace

void AgentBaker::Bake(const AgentAuthoring& authoring) {
    const Scenes::SceneObject& object = Object();
    RequireNotNegative(object, "Speed", authoring.Speed);
    RequireNotNegative(object, "Acceleration", authoring.Acceleration);
    RequireNotNegative(object, "AngularSpeed", authoring.AngularSpeed);
    RequireNotNegative(object, "StoppingDistance", authoring.StoppingDistance);
    RequireNotNegative(object, "Radius", authoring.Radius);

    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AgentBody body;
    // The agent's goal is where it stands, not the origin a default might name.
    body.Destination = object.GetTransform().Position();
    AddComponent(entity, body);
    AddComponent<UnplacedAgentTag>(entity);
    // Values go by position, so they must follow the field order of AgentSettings.
    AddComponent(entity, AgentSettings{{}, authoring.Speed, authoring.Acceleration, authoring.AngularSpeed,
                                       authoring.StoppingDistance, authoring.Radius});
}

}  // namespace Velmora::Navigation
