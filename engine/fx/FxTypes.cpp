/*
 * Describes the effect enums, records and components to the type registry, field by field, so that
 * they can be named in data. The enums and records are registered ahead of the components whose
 * fields use them. The ranges given here cover single fields; rules that tie fields together are
 * checked when an emitter plays or a source shakes.
 */
#include "engine/fx/FxTypes.h"

#include <mutex>

#include "engine/fx/CameraImpulseListener.h"
#include "engine/fx/CameraImpulseSource.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Fx {

// call_once lets one caller register while concurrent callers wait until it is done; if the
// registration throws, the flag stays unset and the next call tries again.
void RegisterFxTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::FieldRange;
        using Scenes::TypeRegistry;
        // The numbers must match the enumerators' values, which follow their declaration order in
        // ParticleShape: Point 0, Sphere 1, Cone 2. Inserting an enumerator shifts those after it.
        TypeRegistry::Enum<ParticleShape>({{"Point", 0}, {"Sphere", 1}, {"Cone", 2}});
        TypeRegistry::Enum<ParticleSimulationSpace>({{"World", 0}, {"Local", 1}});
        TypeRegistry::Enum<ParticleStopAction>({{"None", 0}, {"Disable", 1}, {"Destroy", 2}, {"Callback", 3}});
        TypeRegistry::Record<ParticleRange>("ParticleRange")
            .Field("Min", &ParticleRange::Min)
            .Field("Max", &ParticleRange::Max);
        TypeRegistry::Record<ParticleBurst>("ParticleBurst")
            .Field("Time", &ParticleBurst::Time, FieldRange::AtLeast(0))
            .Field("Count", &ParticleBurst::Count, FieldRange::Count(FieldRange::MaxParticles));
        // Time has no range here; KeysProblem demands [0, 1] and ascending order when the emitter
        // plays.
        TypeRegistry::Record<ParticleSizeKey>("ParticleSizeKey")
            .Field("Time", &ParticleSizeKey::Time)
            .Field("Size", &ParticleSizeKey::Size);
        TypeRegistry::Record<ParticleColorKey>("ParticleColorKey")
            .Field("Time", &ParticleColorKey::Time)
            .Field("Color", &ParticleColorKey::Color);
        // SettingsProblem is stricter than these ranges: it also wants Duration above 0 and burst
        // times below Duration. The Stopped event is not registered, so handlers are attached in
        // code.
        TypeRegistry::Component<ParticleEmitter>("ParticleEmitter")
            .Field("Duration", &ParticleEmitter::Duration, FieldRange::AtLeast(0))
            .Field("Looping", &ParticleEmitter::Looping)
            .Field("PlayOnAwake", &ParticleEmitter::PlayOnAwake)
            .Field("Bursts", &ParticleEmitter::Bursts, FieldRange::Count(FieldRange::MaxListItems))
            .Field("RateOverTime", &ParticleEmitter::RateOverTime)
            .Field("StartLifetime", &ParticleEmitter::StartLifetime)
            .Field("StartSpeed", &ParticleEmitter::StartSpeed)
            .Field("StartSize", &ParticleEmitter::StartSize)
            .Field("SizeOverLife", &ParticleEmitter::SizeOverLife)
            .Field("ColorOverLife", &ParticleEmitter::ColorOverLife)
            .Field("GravityModifier", &ParticleEmitter::GravityModifier)
            .Field("Shape", &ParticleEmitter::Shape)
            .Field("Radius", &ParticleEmitter::Radius, FieldRange::AtLeast(0))
            .Field("Angle", &ParticleEmitter::Angle)
            .Field("SimulationSpace", &ParticleEmitter::SimulationSpace)
            .Field("MaxParticles", &ParticleEmitter::MaxParticles, FieldRange::Count(FieldRange::MaxParticles))
            .Field("StopAction", &ParticleEmitter::StopAction)
            .Field("Seed", &ParticleEmitter::Seed);

        // No ranges here: GenerateImpulse asks the shape for its Problem before each shake.
        TypeRegistry::Record<CameraImpulseShape>("CameraImpulseShape")
            .Field("Attack", &CameraImpulseShape::Attack)
            .Field("Sustain", &CameraImpulseShape::Sustain)
            .Field("Decay", &CameraImpulseShape::Decay)
            .Field("Frequency", &CameraImpulseShape::Frequency)
            .Field("Amplitude", &CameraImpulseShape::Amplitude)
            .Field("RollAmplitude", &CameraImpulseShape::RollAmplitude);
        TypeRegistry::Component<CameraImpulseSource>("CameraImpulseSource")
            .Field("Shape", &CameraImpulseSource::Shape)
            .Field("DefaultVelocity", &CameraImpulseSource::DefaultVelocity)
            .Field("Seed", &CameraImpulseSource::Seed);
        TypeRegistry::Component<CameraImpulseListener>("CameraImpulseListener")
            .Field("Gain", &CameraImpulseListener::Gain);
    });
}

}  // namespace Velmora::Fx
