// Simulates the particle emitters of one scene runtime and gathers their particles for drawing.
// The app makes one and calls, once a frame after the scene's late updates (the render hook,
// ahead of the renderer's own hook, is the place):
//
//   Fx::ParticleRunner particles(scenes);
//   loop.OnRender([&](const Scenes::SceneTime& time) {
//       particles.Update(time);
//       particles.Collect(billboards);   // then the renderer draws `billboards`
//   });
//
// Update steps every enabled emitter of the runtime by the frame's scaled delta, in the order the
// emitters were enabled, then runs the stop actions of the plays that ended, so an action that
// disables or destroys objects never disturbs the step. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/SceneTime.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::Fx {

class ParticleRunner {
public:
    // Becomes the current runner (until it is destroyed or another is made).
    explicit ParticleRunner(Scenes::SceneRuntime& runtime);
    ~ParticleRunner();
    ParticleRunner(const ParticleRunner&) = delete;
    ParticleRunner& operator=(const ParticleRunner&) = delete;

    // The runner made last and still alive, or null.
    static ParticleRunner* Current();

    // World acceleration of particles with GravityModifier 1.
    float3 Gravity{0.0f, -9.81f, 0.0f};

    void Update(const Scenes::SceneTime& time);
    // Replaces the contents of `out` with one billboard per live particle, emitter by emitter.
    void Collect(std::vector<Render::Billboard>& out) const;
    // Live particles over all the runtime's enabled emitters.
    int ParticleCount() const;

private:
    Scenes::SceneRuntime& _runtime;
};

}  // namespace Velmora::Fx
