// A particle effect on a scene object. The app's ParticleRunner simulates every enabled emitter
// once a frame and hands the live particles to the renderer as billboards; the emitter itself
// only holds the settings, its clock and its particles.
//
// A play: Play() starts the emitter's clock at 0. Each frame the clock advances by the scaled
// frame time; bursts fire when the clock passes their Time, and RateOverTime particles per second
// are born, the fraction left over carried to the next frame. After Duration a looping emitter
// starts its next cycle (bursts again); any other stops emitting. Particles born this frame start
// at age 0 and are aged from the next frame on; a particle dies when its age reaches its
// lifetime. No more than MaxParticles live at once: births beyond that are dropped.
//
// The play ends when emission is over (Duration passed, or Stop) and the last particle has died;
// at that moment, once per Play, the StopAction runs. Enabling the component with PlayOnAwake
// plays it; disabling it stops it and clears its particles without running the StopAction.
//
// World space particles stay where they were born when the object moves; Local space particles
// move with the object (positions and velocities are kept relative to it). Gravity is the
// runner's, times GravityModifier. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/fx/ParticleBuffer.h"
#include "engine/fx/ParticleCurves.h"
#include "engine/fx/Random.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace Velmora::Fx {

// Where particles are born and which way they start, in the object's own space.
enum class ParticleShape : int32_t {
    Point,   // at the origin, in any direction
    Sphere,  // anywhere inside Radius, outwards from the centre
    Cone,    // on a disc of Radius facing +Z, within Angle degrees of +Z
};

enum class ParticleSimulationSpace : int32_t { World, Local };

enum class ParticleStopAction : int32_t {
    None,
    Disable,   // deactivates the object
    Destroy,   // destroys the object (at the end of the frame)
    Callback,  // invokes Stopped
};

class ParticleEmitter final : public Scenes::Component {
public:
    ParticleEmitter() = default;
    ~ParticleEmitter() override;

    float Duration = 1.0f;  // seconds of one cycle; above 0
    bool Looping = true;
    bool PlayOnAwake = true;
    std::vector<ParticleBurst> Bursts;  // Time in [0, Duration), Count >= 0
    float RateOverTime = 10.0f;         // particles per second, >= 0
    ParticleRange StartLifetime{1.0f, 1.0f};  // seconds, above 0
    ParticleRange StartSpeed{1.0f, 1.0f};
    ParticleRange StartSize{0.1f, 0.1f};
    std::vector<ParticleSizeKey> SizeOverLife;    // Time in [0, 1], ascending
    std::vector<ParticleColorKey> ColorOverLife;  // Time in [0, 1], ascending
    float GravityModifier = 0.0f;
    ParticleShape Shape = ParticleShape::Cone;
    float Radius = 0.5f;   // sphere and cone, >= 0
    float Angle = 25.0f;   // cone, degrees in [0, 90]
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::World;
    int MaxParticles = 1000;  // >= 0
    ParticleStopAction StopAction = ParticleStopAction::None;
    // Fixes the random sequence (the same births on every run); 0 takes a fresh seed per emitter.
    uint32_t Seed = 0;

    // Invoked by the Callback stop action.
    Core::Event<ParticleEmitter&> Stopped;

    // Starts a play from the clock's 0; does nothing while the emitter is emitting. Settings that
    // make no sense are logged as an error naming the object and the field, and nothing plays.
    void Play();
    // Ends emission; the particles live out their lives unless `clear`.
    void Stop(bool clear = false);
    // Removes every particle at once.
    void Clear();

    // From Play until Stop or until the play has ended.
    bool IsPlaying() const { return _playing; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || _particles.Count() > 0; }
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.Count()); }
    const ParticleBuffer& Particles() const { return _particles; }
    // The first setting that stops the emitter from playing, or an empty string.
    std::string SettingsProblem() const;

    void OnEnable() override;
    void OnDisable() override;

    // Internal, for the runner. Advances the play by `deltaTime`; true when the play ended in this
    // step, so the runner runs the stop action once the frame's emitters have all stepped.
    bool Simulate(float deltaTime, const float3& gravity);
    void RunStopAction();
    // Appends one billboard per live particle, in world space.
    void AppendBillboards(std::vector<Render::Billboard>& out) const;
    // The enabled emitters, in the order they were enabled.
    static std::span<ParticleEmitter* const> EnabledEmitters();

private:
    int CountBirths(float deltaTime);
    void Emit(int count);

    ParticleBuffer _particles;
    Random _random;
    bool _seeded = false;
    bool _emitting = false;
    bool _playing = false;
    bool _stopActionDue = false;
    bool _registered = false;
    double _time = 0.0;
    double _rateCarry = 0.0;
};

}  // namespace Velmora::Fx
