// A demonstration script: before its first frame it greets both sample singletons.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Patterns::Examples {

class SampleObject final : public Scenes::Component {
public:
    // Skips the scene-side sample when no SampleMonoSingletonClass is registered.
    void OnStart() override;
};

}  // namespace Velmora::Patterns::Examples
