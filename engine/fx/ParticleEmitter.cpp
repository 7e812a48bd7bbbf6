/*
 * Runs one emitter's play from its start to its stop action. Play validates the settings and
 * resets the clock; each Simulate then moves the existing particles, turns the elapsed time into a
 * birth count and places the newborns. When emission is over and the buffer is empty, Simulate
 * reports the end once, and RunStopAction carries out the chosen action as a separate call.
 * Enabled emitters also sit in a shared registry of plain pointers, which they join and leave as
 * they are enabled, disabled or destroyed.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Fx {

namespace {

// Created on first use and owns nothing: an emitter must take its pointer out before it dies.
std::vector<ParticleEmitter*>& Registry() {
    static std::vector<ParticleEmitter*> emitters;
    return emitters;
}

uint64_t FreshSeed() {
    static std::atomic<uint64_t> next{0x9e3779b97f4a7c15ULL};
    return next.fetch_add(0x9e3779b97f4a7c15ULL, std::memory_order_relaxed);
}

std::string RangeProblem(const char* name, const ParticleRange& range, bool positive) {
    // Tested first because a NaN would slip through the comparisons below, which are false for it.
    if (!std::isfinite(range.Min) || !std::isfinite(range.Max))
        return fmt::format("{} is not a finite range", name);
    if (range.Min > range.Max) return fmt::format("{} has Min {} above Max {}", name, range.Min, range.Max);
    if (positive && range.Min <= 0.0f) return fmt::format("{} must be above 0 (Min is {})", name, range.Min);
    return {};
}

template <class Key>
std::string KeysProblem(const char* name, const std::vector<Key>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const float t = keys[i].Time;
        // Written as a negated range test so that a NaN time is refused too.
        if (!(t >= 0.0f && t <= 1.0f)) return fmt::format("{}[{}].Time {} is outside [0, 1]", name, i, t);
        // Equal times are allowed and make a step: with keys at 0.5 and 0.5, the curve gives the
        // first key's value at 0.5 and continues from the second just after.
        if (i > 0 && t < keys[i - 1].Time)
            return fmt::format("{}[{}].Time {} comes before the key ahead of it", name, i, t);
    }
    return {};
}

}  // namespace

ParticleEmitter::~ParticleEmitter() {
    if (_registered) std::erase(Registry(), this);
}

std::span<ParticleEmitter* const> ParticleEmitter::EnabledEmitters() { return Registry(); }

// The order of the checks decides which problem is reported when there are several. A burst at
// exactly Duration is refused because CountBirths leaves out the end of each interval and would
// never fire it.
std::string ParticleEmitter::SettingsProblem() const {
    if (!(Duration > 0.0f) || !std::isfinite(Duration)) return fmt::format("Duration must be above 0 (is {})", Duration);
    if (!(RateOverTime >= 0.0f) || !std::isfinite(RateOverTime))
        return fmt::format("RateOverTime must be 0 or more (is {})", RateOverTime);
    for (size_t i = 0; i < Bursts.size(); ++i) {
        if (!(Bursts[i].Time >= 0.0f && Bursts[i].Time < Duration))
            return fmt::format("Bursts[{}].Time {} is outside [0, Duration {})", i, Bursts[i].Time, Duration);
        if (Bursts[i].Count < 0) return fmt::format("Bursts[{}].Count {} is negative", i, Bursts[i].Count);
    }
    if (auto p = RangeProblem("StartLifetime", StartLifetime, true); !p.empty()) return p;
    if (auto p = RangeProblem("StartSpeed", StartSpeed, false); !p.empty()) return p;
    if (auto p = RangeProblem("StartSize", StartSize, false); !p.empty()) return p;
    if (auto p = KeysProblem("SizeOverLife", SizeOverLife); !p.empty()) return p;
    if (auto p = KeysProblem("ColorOverLife", ColorOverLife); !p.empty()) return p;
    if (!std::isfinite(GravityModifier)) return "GravityModifier is not finite";
    if (!(Radius >= 0.0f) || !std::isfinite(Radius)) return fmt::format("Radius must be 0 or more (is {})", Radius);
    if (!(Angle >= 0.0f && Angle <= 90.0f)) return fmt::format("Angle {} is outside [0, 90] degrees", Angle);
    if (MaxParticles < 0) return fmt::format("MaxParticles {} is negative", MaxParticles);
    return {};
}

void ParticleEmitter::Play() {
    if (_emitting) return;
    if (const std::string problem = SettingsProblem(); !problem.empty()) {
        Log::Error("ParticleEmitter on '{}' cannot play: {}", Owner().Name(), problem);
        return;
    }
    // A later Play continues the random sequence instead of repeating it.
    if (!_seeded) {
        _random.Seed(Seed != 0 ? Seed : FreshSeed());
        _seeded = true;
    }
    // Particles left from an earlier play stay in the buffer; they count towards MaxParticles and
    // must die before this play can end.
    _time = 0.0;
    _rateCarry = 0.0;
    _emitting = true;
    _playing = true;
    _stopActionDue = true;
}

// Leaves _stopActionDue set, so the next Simulate that finds the buffer empty still reports the
// end of the play.
void ParticleEmitter::Stop(bool clear) {
    _emitting = false;
    _playing = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() { _particles.Clear(); }

void ParticleEmitter::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
    if (PlayOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    if (_registered) {
        std::erase(Registry(), this);
        _registered = false;
    }
    Stop(true);
    // Cleared after Stop so that a later Simulate does not report an end for a play cut off by
    // disabling.
    _stopActionDue = false;
}

// Example: Duration 1, looping, clock at 0.9, rate 10, bursts at 0 and 0.95, step 0.3. The first
// pass covers 0.9 to 1, fires the second burst and adds 1 to the carry; the clock wraps, and the
// next pass covers 0 to 0.2, fires the first burst and adds 2.
int ParticleEmitter::CountBirths(float deltaTime) {
    // Wide, and capped on the way out: bursts of a frame that spans many cycles can add up past an int.
    int64_t births = 0;
    double remaining = deltaTime;
    const double duration = Duration;
    // One pass per cycle the frame touches: a long frame of a short looping emitter fires the
    // bursts of every cycle it spans.
    while (_emitting && remaining > 0.0) {
        const double end = std::min(_time + remaining, duration);
        for (const ParticleBurst& burst : Bursts)
            if (burst.Time >= _time && burst.Time < end) births += burst.Count;
        _rateCarry += double(RateOverTime) * (end - _time);
        const double before = remaining;
        remaining -= end - _time;
        _time = end;
        if (_time >= duration) {
            if (Looping) _time = 0.0;
            else _emitting = false;
        }
        // A step below the clock's resolution, or a cycle below the step's, would never use the
        // step up.
        if (remaining >= before) break;
    }
    // The frame times are floats, so a second of 60 frames may sum to a hair under 1: the slack
    // keeps that from costing a particle.
    const double whole = std::floor(_rateCarry + 1e-6);
    // The slack can leave the carry a hair below 0, which the next frame's share makes up for.
    _rateCarry -= whole;
    // Capped before the cast, since converting a double too large for the integer type is
    // undefined.
    births += static_cast<int64_t>(std::min(whole, 1e9));
    return static_cast<int>(std::min<int64_t>(births, std::numeric_limits<int>::max()));
}

// Births beyond the free room are lost, not carried over. If MaxParticles was lowered below the
// live count, room is negative and nothing is born.
void ParticleEmitter::Emit(int count) {
    const int room = MaxParticles - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    const Scenes::Transform& transform = GetTransform();
    // Local particles stay in the object's space, so they get identity transforms here and are
    // converted when drawn.
    const bool world = SimulationSpace == ParticleSimulationSpace::World;
    const float4x4 toWorld = world ? transform.LocalToWorld() : float4x4(1.0f);
    const quaternion rotation = world ? transform.Rotation() : Math::Identity();
    // The tangent grows without bound towards 90 degrees, so the angle stops at 89.9.
    const float coneTan = std::tan(glm::radians(std::min(Angle, 89.9f)));
    _particles.Reserve(_particles.Count() + size_t(count));
    for (int i = 0; i < count; ++i) {
        float3 position(0.0f);
        float3 direction;
        switch (Shape) {
            case ParticleShape::Point:
                direction = _random.OnUnitSphere();
                break;
            case ParticleShape::Sphere: {
                const float3 offset = _random.InUnitSphere();
                position = offset * Radius;
                const float length = glm::length(offset);
                // Too close to the centre there is no usable outward direction, so a random one is
                // taken.
                direction = length > 1e-6f ? offset / length : _random.OnUnitSphere();
                break;
            }
            case ParticleShape::Cone: {
                // Even over the disc; the direction leans outwards with the distance from the axis,
                // and up to Angle at the rim. On a zero radius the lean is spread evenly instead.
                const float angle = _random.Range(0.0f, 6.28318530718f);
                // The square root offsets the smaller area near the centre: a draw of 0.25 gives r
                // 0.5, and the disc of half the radius holds a quarter of the area.
                const float r = std::sqrt(_random.Value());
                const float2 around(std::cos(angle), std::sin(angle));
                position = float3(around * (r * Radius), 0.0f);
                const float lean = Radius > 0.0f ? r : std::sqrt(_random.Value());
                // The lean scales the tangent, not the angle: at Angle 45, a particle halfway out
                // starts about 26.6 degrees off the axis.
                direction = glm::normalize(float3(around * (lean * coneTan), 1.0f));
                break;
            }
        }
        const float lifetime = _random.Range(StartLifetime.Min, StartLifetime.Max);
        const float speed = _random.Range(StartSpeed.Min, StartSpeed.Max);
        const float size = _random.Range(StartSize.Min, StartSize.Max);
        const float3 at = world ? float3(toWorld * float4(position, 1.0f)) : position;
        // Only the rotation is applied to the direction, so the object's scale moves the birth
        // point but leaves the speed as drawn.
        _particles.Add(at, rotation * direction * speed, lifetime, size);
    }
}

bool ParticleEmitter::Simulate(float deltaTime, const float3& gravity) {
    if (deltaTime > 0.0f) {
        float3 acceleration = gravity * GravityModifier;
        if (SimulationSpace == ParticleSimulationSpace::Local) {
            // Into the object's own units: its scale stretches them when they are drawn, so the
            // world's pull must be divided by it, not only turned.
            const glm::mat3 toWorld(GetTransform().LocalToWorld());
            // With a uniform scale of 2, a pull of -10 becomes -5 in local units and shows as -10
            // in the world. A flattened object has no inverse and gets no gravity; the next line
            // does the same for a result that overflowed.
            const float3 local = glm::determinant(toWorld) != 0.0f ? glm::inverse(toWorld) * acceleration : float3(0.0f);
            acceleration = std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z) ? local : float3(0.0f);
        }
        // Existing particles step before births are added, which keeps newborns at age 0 and frees
        // the slots of the dead for Emit.
        _particles.Step(deltaTime, acceleration);
        if (_emitting) Emit(CountBirths(deltaTime));
    }
    // Outside the time check, so a play stopped and cleared while time stands still can end as
    // well. Dropping the flag makes the report happen once per Play.
    if (_stopActionDue && !_emitting && _particles.Count() == 0) {
        _stopActionDue = false;
        _playing = false;
        return true;
    }
    return false;
}

void ParticleEmitter::RunStopAction() {
    // The object may have been deactivated since Simulate returned true, for example by another
    // emitter's stop action.
    if (!IsActiveAndEnabled()) return;
    switch (StopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            Owner().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Runtime().Destroy(Owner());
            break;
        case ParticleStopAction::Callback:
            // A standard exception from a handler is logged here and does not reach the caller.
            try {
                Stopped.Invoke(*this);
            } catch (const std::exception& e) {
                Log::Error("ParticleEmitter on '{}': stop callback threw: {}", Owner().Name(), e.what());
            }
            break;
    }
}

// Appends without clearing, so several emitters can fill one list.
void ParticleEmitter::AppendBillboards(std::vector<Render::Billboard>& out) const {
    const size_t count = _particles.Count();
    const bool local = SimulationSpace == ParticleSimulationSpace::Local;
    const float4x4 toWorld = local ? GetTransform().LocalToWorld() : float4x4(1.0f);
    out.reserve(out.size() + count);
    for (size_t i = 0; i < count; ++i) {
        // Step drops a particle once its age reaches its lifetime, so this stays below 1 for the
        // positive lifetimes that Play demands.
        const float life = _particles.Ages[i] / _particles.Lifetimes[i];
        const float3& p = _particles.Positions[i];
        Render::Billboard billboard;
        billboard.Position = local ? float3(toWorld * float4(p, 1.0f)) : p;
        billboard.Size = _particles.Sizes[i] * ParticleCurves::Size(SizeOverLife, life);
        billboard.Color = ParticleCurves::Color(ColorOverLife, life);
        out.push_back(billboard);
    }
}

}  // namespace Velmora::Fx
