// Makes a scene object's entity a crowd navigation agent. Bakes AgentBody, stopped and with its
// destination at the object's own world position, and AgentSettings from the designer fields,
// on an entity with a movable transform. A copy instantiated from a template keeps the template's
// destination until someone sets a new one; being stopped, it does not walk towards it.
#pragma once

#include "engine/navigation/AgentSettings.h"
#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Navigation {

class AgentAuthoring final : public Scenes::Component {
public:
    float Speed = AgentSettings{}.Speed;
    float Acceleration = AgentSettings{}.Acceleration;
    float AngularSpeed = AgentSettings{}.AngularSpeed;
    float StoppingDistance = AgentSettings{}.StoppingDistance;
    float Radius = AgentSettings{}.Radius;
};

// Refuses negative settings (naming the object and the field): the steering divides and
// clamps by them and would move such an agent in ways no designer meant.
class AgentBaker final : public Scenes::Baker<AgentAuthoring> {
public:
    void Bake(const AgentAuthoring& authoring) override;
};

}  // namespace Velmora::Navigation
