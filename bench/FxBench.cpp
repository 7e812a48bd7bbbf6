// One frame of particles: ParticleRunner::Update and Collect over 10 emitters of 1000 particles
// each in their steady state (a rate of 1000 a second against lives of one second, so each frame
// about 17 die and 17 are born per emitter), with gravity and two-key size and colour curves.
// The baseline does the same work by hand on one array of particle structs per emitter: age,
// swap-remove the dead, fall and move, refill, then write the billboards.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Bench {

namespace {

using namespace Velmora::Fx;

constexpr int kEmitters = 10;
// Serves as births per second and as the particle cap. Lives average one second, so the population
// settles near 1000 per emitter, right at the cap.
constexpr int kPerEmitter = 1000;
constexpr float kDelta = 1.0f / 60.0f;

void BM_ParticleFrame_Fx(benchmark::State& state) {
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Bench");
    ParticleRunner runner(runtime);
    for (int i = 0; i < kEmitters; ++i) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, "Emitter");
        object.GetTransform().LocalPosition = float3(float(i), 0, 0);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.Duration = 5;
        emitter.RateOverTime = float(kPerEmitter);
        emitter.MaxParticles = kPerEmitter;
        emitter.StartLifetime = {0.9f, 1.1f};
        emitter.StartSpeed = {1, 3};
        emitter.GravityModifier = 1;
        emitter.SizeOverLife = {{0, 1}, {1, 0}};
        emitter.ColorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0.5f, 0, 0}}};
        emitter.Seed = uint32_t(i + 1);
        runtime.Activate(object);
    }
    Scenes::SceneTime time;
    time.DeltaTime = kDelta;
    // 120 frames of 1/60 s are two seconds, longer than the longest life of 1.1 s, so the first
    // particles have died and births and deaths balance before timing starts.
    for (int i = 0; i < 120; ++i) runner.Update(time);
    std::vector<Render::Billboard> billboards;
    int64_t particles = 0;
    for (auto _ : state) {
        runner.Update(time);
        runner.Collect(billboards);
        // Adds up what was written out each frame, so the reported items per second are live
        // particles per second rather than frames.
        particles += int64_t(billboards.size());
        benchmark::DoNotOptimize(billboards.data());
    }
    state.SetItemsProcessed(particles);
}
BENCHMARK(BM_ParticleFrame_Fx);

struct PlainParticle {
    float3 Position;
    float3 Velocity;
    float Age;
    float Lifetime;
    // Stays at the birth size. The shrinking over life is worked out when the billboard is
    // written.
    float Size;
};

struct PlainEmitter {
    std::vector<PlainParticle> Particles;
    float3 Origin{0};
    // The fraction of a birth owed to the next frame. At 16.67 births a frame from zero, the first
    // three frames give 16, 17 and 17, which is 50 in 3/60 s.
    double Carry = 0;
};

void BM_ParticleFrame_Baseline(benchmark::State& state) {
    std::mt19937 random(20261230u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<PlainEmitter> emitters(kEmitters);
    for (int i = 0; i < kEmitters; ++i) emitters[size_t(i)].Origin = float3(float(i), 0, 0);
    const float3 gravity(0, -9.81f, 0);
    auto step = [&](PlainEmitter& e) {
        for (size_t i = 0; i < e.Particles.size();) {
            PlainParticle& p = e.Particles[i];
            p.Age += kDelta;
            if (p.Age >= p.Lifetime) {
                // The last particle fills the hole and i stays put, because the one moved in has
                // not been aged yet this frame. Stepping on would let it skip a frame.
                p = e.Particles.back();
                e.Particles.pop_back();
                continue;
            }
            // Velocity changes before position, so this frame's fall already counts in this
            // frame's move.
            p.Velocity += gravity * kDelta;
            p.Position += p.Velocity * kDelta;
            ++i;
        }
        e.Carry += double(kPerEmitter) * kDelta;
        int births = int(e.Carry);
        e.Carry -= births;
        // Births cut off by the cap are dropped, since the carry has already been charged for
        // them. Particles are added only here, so the room left is never negative.
        births = std::min(births, kPerEmitter - int(e.Particles.size()));
        for (int i = 0; i < births; ++i) {
            const float angle = unit(random) * 6.2831853f;
            const float3 direction = glm::normalize(float3(std::cos(angle) * 0.4f, std::sin(angle) * 0.4f, 1.0f));
            e.Particles.push_back({e.Origin, direction * (1.0f + 2.0f * unit(random)), 0.0f,
                                   0.9f + 0.2f * unit(random), 0.1f});
        }
    };
    for (int i = 0; i < 120; ++i)
        for (PlainEmitter& e : emitters) step(e);
    std::vector<Render::Billboard> billboards;
    int64_t particles = 0;
    for (auto _ : state) {
        for (PlainEmitter& e : emitters) step(e);
        billboards.clear();
        for (const PlainEmitter& e : emitters)
            for (const PlainParticle& p : e.Particles) {
                // Lies in [0, 1), as step removes whatever reaches its lifetime. At t = 0.5 a
                // particle of size 0.1 is drawn at 0.05 with colour (1, 0.75, 0.5, 0.5).
                const float t = p.Age / p.Lifetime;
                billboards.push_back({p.Position, p.Size * (1.0f - t),
                                      float4(1, 1.0f - 0.5f * t, 1.0f - t, 1.0f - t)});
            }
        particles += int64_t(billboards.size());
        benchmark::DoNotOptimize(billboards.data());
    }
    state.SetItemsProcessed(particles);
}
BENCHMARK(BM_ParticleFrame_Baseline);

}  // namespace

}  // namespace Velmora::Bench
