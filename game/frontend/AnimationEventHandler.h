// Relays a clip event of the object's Animator to scripts: a clip event named "TriggerEvent" calls
// TriggerEvent, which calls everyone subscribed to AnimationEventTriggered. A limb's attack clip
// uses it to say when the hit lands or the shot leaves.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Velmora::Controllers {

class AnimationEventHandler final : public Scenes::Component {
public:
    Core::Event<> AnimationEventTriggered;

    void TriggerEvent() { AnimationEventTriggered.Invoke(); }
};

}  // namespace Velmora::Controllers
