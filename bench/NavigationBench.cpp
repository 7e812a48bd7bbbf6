// Crowd steering: a horde closing in on the player. Agents start scattered at random over a disc
// (0.2 agents per square unit, all with the same default-like settings), already walking, and
// head for its centre; every iteration is one frame at 30 frames per second. Every 64 frames the
// crowd is put back to its start, outside the timing, so that the figures do not drift as it
// packs together.
//
//   BM_CrowdSteering_Navigation/agents:N/threads:T  CrowdSteeringSystem in a world, T workers
//   BM_CrowdSteering_Baseline/agents:N              the same rules (CrowdSteering.h) written the
//                                                   plain way: an array of agent structs, one
//                                                   thread, neighbours from an unordered_map of
//                                                   cells to index vectors rebuilt every frame
//
// Items are agents steered, so items_per_second / agents is frames per second.
//
//   BM_CrowdRing/agents:N/threads:T  how a crowd spreads: N agents of the fight's small kind put at
//                                    random on the ring 14 to 24 units around a target they all
//                                    head for, stepped 600 frames; the time is the mean frame, and
//                                    the counters say how the crowd stands at the end (pairs more
//                                    than 10% of a contact deep, the share of agents in such a
//                                    pair, the closest pair as a share of its contact, the mean
//                                    distance to the target)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <unordered_map>
#include <vector>

#include "EcsBenchSupport.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/navigation/CrowdSteering.h"
#include "engine/navigation/CrowdSteeringSystem.h"
#include "engine/navigation/SpatialHashGrid.h"

namespace Velmora::Bench {
namespace {

using Navigation::AgentBody;
using Navigation::AgentSettings;
namespace Steering = Navigation::CrowdSteering;

constexpr float kCrowdFrame = 1.0f / 30.0f;
constexpr float kCrowdDensity = 0.2f;
// About 2.1 simulated seconds of walking between resets.
constexpr int kFramesPerEpisode = 64;
constexpr int kWarmUpFrames = 30;

// Used by MakeCrowdWorld and by NaiveCrowd::Reset, so both sides steer agents with equal settings.
// A change here changes both.
AgentSettings CrowdSettings() { return AgentSettings{{}, 3.0f, 10.0f, 360.0f, 0.5f, 0.5f}; }

// What both sides start every episode from.
struct CrowdStart {
    // Runs parallel to Bodies: index i is the same agent in both, in the order of
    // CrowdWorld::Agents. Settings are not kept, as every agent has CrowdSettings.
    std::vector<LocalTransform> Transforms;
    std::vector<AgentBody> Bodies;
};

struct CrowdWorld {
    World Simulation;
    std::vector<Entity> Agents;
    double Elapsed = 0.0;

    // The clock is set before the update so that the systems see this frame's time and a fixed
    // step, however long the frame really takes.
    void Step() {
        Elapsed += kCrowdFrame;
        Simulation.SetTime(Elapsed, kCrowdFrame);
        Simulation.UpdateSimulation();
    }
    // Pairs entry i with agent i, so the start must come from a crowd of the same count. Settings
    // are left alone because stepping is not meant to need them restored.
    void Reset(const CrowdStart& start) {
        EntityManager& manager = Simulation.EntityManager();
        for (size_t i = 0; i < Agents.size(); ++i) {
            manager.SetComponentData(Agents[i], start.Transforms[i]);
            manager.SetComponentData(Agents[i], start.Bodies[i]);
        }
    }
};

// Builds a world whose agents are placed from a fixed seed, so one count gives the same layout on
// each call. StartOf walks such a world to get the start, and the benchmark then writes that start
// over a second one.
std::unique_ptr<CrowdWorld> MakeCrowdWorld(int count) {
    auto world = std::make_unique<CrowdWorld>();
    world->Simulation.AddSystem<Navigation::CrowdSteeringSystem>();
    EntityManager& manager = world->Simulation.EntityManager();
    const TypeIndex types[] = {TypeOf<LocalTransform>(), TypeOf<AgentBody>(), TypeOf<AgentSettings>()};
    manager.CreateEntities(types, count, &world->Agents);

    // The disc's area is count / density. For 10,000 agents that is 50,000 square units and a
    // radius of about 126.
    const float discRadius = std::sqrt(float(count) / (kCrowdDensity * std::numbers::pi_v<float>));
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (const Entity agent : world->Agents) {
        // The square root spreads agents evenly over the area. A draw of 0.25 lands at half the
        // radius, and the inner half-radius disc does hold a quarter of the area. Without it they
        // would bunch at the centre.
        const float radius = discRadius * std::sqrt(unit(random));
        const float angle = 2.0f * std::numbers::pi_v<float> * unit(random);
        manager.SetComponentData(agent, LocalTransform::FromPosition(
                                            float3(radius * std::cos(angle), 0.0f, radius * std::sin(angle))));
        AgentBody body;
        body.SetDestination(float3(0.0f));
        manager.SetComponentData(agent, body);
        manager.SetComponentData(agent, CrowdSettings());
    }
    return world;
}

// The start, taken from a world that has walked a second so that everyone is up to speed.
const CrowdStart& StartOf(int count) {
    // Each count is warmed up once and then shared by every run that asks for it, the baseline's
    // included. Inserting into a std::map leaves references to other entries valid, so a returned
    // start can be held while later counts are added.
    static std::map<int, CrowdStart> starts;
    auto found = starts.find(count);
    if (found != starts.end()) return found->second;
    const std::unique_ptr<CrowdWorld> world = MakeCrowdWorld(count);
    for (int i = 0; i < kWarmUpFrames; ++i) world->Step();
    CrowdStart start;
    EntityManager& manager = world->Simulation.EntityManager();
    for (const Entity agent : world->Agents) {
        start.Transforms.push_back(manager.GetComponentData<LocalTransform>(agent));
        start.Bodies.push_back(manager.GetComponentData<AgentBody>(agent));
    }
    return starts.emplace(count, std::move(start)).first->second;
}

void CrowdSteeringNavigation(benchmark::State& state) {
    const int count = int(state.range(0));
    // Fetched before the thread limit exists, so a warm-up done here does not run under it.
    const CrowdStart& start = StartOf(count);
    // A named object, so that it lasts for the whole function and outlives the world declared
    // after it.
    const ThreadLimit limit(state.range(1));
    const std::unique_ptr<CrowdWorld> world = MakeCrowdWorld(count);
    int frame = 0;
    for (auto _ : state) {
        // Also true on the very first iteration, so the random layout from MakeCrowdWorld is
        // replaced by the warmed-up start before anything is stepped.
        if (frame++ % kFramesPerEpisode == 0) {
            state.PauseTiming();
            world->Reset(start);
            state.ResumeTiming();
        }
        world->Step();
    }
    SetEntityRate(state, count);
}

// --- A crowd spreading from the ring --------------------------------------------------------------

constexpr int kRingFrames = 600;

AgentSettings SmallKind() { return AgentSettings{{}, 3.2f, 12.0f, 540.0f, 0.9f, 0.35f}; }

struct RingQuality {
    // Each pair counts once, however many other pairs its agents are in.
    int DeepPairs = 0;
    // Each agent counts once. Three agents all deep in one another make three pairs and three
    // agents.
    int AgentsInDeepPairs = 0;
    float Closest = 0.0f;  // the closest pair's distance over its contact
    float MeanDistance = 0.0f;
};

// Reads the final positions back from the world and compares near pairs through a grid instead of
// testing every pair. The list must not be empty, since both the largest radius and the mean need
// at least one agent.
RingQuality MeasureRing(EntityManager& manager, const std::vector<Entity>& agents) {
    std::vector<float> x, z, radius;
    for (const Entity agent : agents) {
        const float3 p = manager.GetComponentData<LocalTransform>(agent).Position;
        x.push_back(p.x);
        z.push_back(p.z);
        radius.push_back(manager.GetComponentData<AgentSettings>(agent).Radius);
    }
    const float largest = *std::max_element(radius.begin(), radius.end());
    Navigation::SpatialHashGrid grid;
    // Two of the largest radii is the longest contact there can be, so no touching pair is further
    // apart than one cell width.
    grid.Build(x, z, 2.0f * largest);
    RingQuality quality;
    // Stays at this maximum if no pair closer than four contacts is met.
    quality.Closest = std::numeric_limits<float>::max();
    std::vector<uint8_t> deep(agents.size(), 0);
    double sum = 0.0;
    for (size_t i = 0; i < agents.size(); ++i) {
        // The distance to the origin is the distance to the target, because CrowdRing sends
        // everyone to (0, 0, 0).
        sum += std::hypot(x[i], z[i]);
        // The callback gets half-open runs of positions in Items(), which have to be looked up
        // there to get agent indices.
        grid.ForEachNearbyRun(x[i], z[i], [&](int32_t begin, int32_t end) {
            for (int32_t k = begin; k < end; ++k) {
                const size_t j = size_t(grid.Items()[size_t(k)]);
                // Skips the agent itself and takes each pair only from its lower index, so nothing
                // is counted twice.
                if (j <= i) continue;
                const float contact = radius[i] + radius[j];
                const float distance = std::hypot(x[i] - x[j], z[i] - z[j]);
                // Two agents of radius 0.5 touch at 1.0. From 4.0 on the pair is ignored, and
                // below 0.9 it is deep.
                if (distance >= contact * 4.0f) continue;
                quality.Closest = std::min(quality.Closest, distance / contact);
                if (distance < 0.9f * contact) {
                    ++quality.DeepPairs;
                    deep[i] = deep[j] = 1;
                }
            }
        });
    }
    quality.AgentsInDeepPairs = int(std::count(deep.begin(), deep.end(), 1));
    quality.MeanDistance = float(sum / double(agents.size()));
    return quality;
}

// Every iteration builds a fresh world from the same seed and overwrites the counters, so they
// describe the last iteration. Only the stepping is on the clock, and placing and measuring the
// agents is not.
void CrowdRing(benchmark::State& state) {
    const int count = int(state.range(0));
    const ThreadLimit limit(state.range(1));
    for (auto _ : state) {
        CrowdWorld world;
        world.Simulation.AddSystem<Navigation::CrowdSteeringSystem>();
        EntityManager& manager = world.Simulation.EntityManager();
        const TypeIndex types[] = {TypeOf<LocalTransform>(), TypeOf<AgentBody>(), TypeOf<AgentSettings>()};
        manager.CreateEntities(types, count, &world.Agents);
        std::mt19937 random(1234);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (const Entity agent : world.Agents) {
            // Uniform over the ring's area.
            const float radius = std::sqrt(14.0f * 14.0f + (24.0f * 24.0f - 14.0f * 14.0f) * unit(random));
            const float angle = 2.0f * std::numbers::pi_v<float> * unit(random);
            manager.SetComponentData(agent, LocalTransform::FromPosition(float3(radius * std::cos(angle), 0.0f, radius * std::sin(angle))));
            AgentBody body;
            body.SetDestination(float3(0.0f));
            manager.SetComponentData(agent, body);
            manager.SetComponentData(agent, SmallKind());
        }
        const auto start = std::chrono::steady_clock::now();
        // 600 frames of 1/30 s let the crowd walk and settle for 20 simulated seconds.
        for (int frame = 0; frame < kRingFrames; ++frame) world.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds / kRingFrames);
        const RingQuality quality = MeasureRing(manager, world.Agents);
        state.counters["deep_pairs"] = double(quality.DeepPairs);
        state.counters["deep_agents_pct"] = 100.0 * double(quality.AgentsInDeepPairs) / double(count);
        state.counters["closest_of_contact"] = double(quality.Closest);
        state.counters["mean_distance"] = double(quality.MeanDistance);
    }
}

// --- Baseline ------------------------------------------------------------------------------------

struct NaiveAgent {
    LocalTransform Transform;
    AgentBody Body;
    AgentSettings Settings;
};

struct NaiveCrowd {
    std::vector<NaiveAgent> Agents;
    // The crowd as it stood when the frame began. Neighbours are read from here while Agents is
    // being written, so the result does not depend on the order agents are updated in.
    std::vector<NaiveAgent> Previous;
    // Holds indices into Previous, valid only for the frame that filled it.
    std::unordered_map<int64_t, std::vector<int>> Cells;

    // Puts x in the upper 32 bits and z in the lower. The mask matters for negative z: for cell
    // (1, -1) it gives 0x1FFFFFFFF, while an unmasked -1 would flip the bits of x as well.
    static int64_t CellKey(int64_t x, int64_t z) { return (x << 32) ^ (z & 0xFFFFFFFF); }

    void Step() {
        const float dt = kCrowdFrame;
        Previous = Agents;
        float maxRadius = 0.0f;
        for (const NaiveAgent& agent : Previous) maxRadius = std::max(maxRadius, agent.Settings.Radius);
        // Contact is at most two of the largest radii, so with cells of three the 3 by 3 block
        // around an agent holds everyone it can touch, with a radius to spare.
        const float cellSize = 3.0f * maxRadius;
        Cells.clear();
        for (size_t i = 0; i < Previous.size(); ++i) {
            const float3 p = Previous[i].Transform.Position;
            // Floor, not a plain cast, which would round towards zero: -0.2 belongs to cell -1,
            // and a cast would merge it with cell 0.
            Cells[CellKey(int64_t(std::floor(p.x / cellSize)), int64_t(std::floor(p.z / cellSize)))].push_back(int(i));
        }
        for (size_t i = 0; i < Agents.size(); ++i) {
            NaiveAgent& agent = Agents[i];
            // A stopped agent neither moves nor turns, but it is still in Previous and Cells, so
            // others steer round it.
            if (agent.Body.IsStopped) continue;
            // These are ground-plane vectors: their y is the world's z, here and in the rest of
            // the loop.
            const float2 position(agent.Transform.Position.x, agent.Transform.Position.z);
            const AgentSettings& s = agent.Settings;
            const float2 destination(agent.Body.Destination.x, agent.Body.Destination.z);
            const float2 seek =
                Steering::SeekVelocity(position, destination, s.Speed, s.Acceleration, s.StoppingDistance, dt);
            Steering::Avoidance avoidance;
            const int64_t cellX = int64_t(std::floor(position.x / cellSize));
            const int64_t cellZ = int64_t(std::floor(position.y / cellSize));
            for (int64_t dz = -1; dz <= 1; ++dz) {
                for (int64_t dx = -1; dx <= 1; ++dx) {
                    // Looked up with find because operator[] would add an empty cell for each gap
                    // around the crowd.
                    const auto cell = Cells.find(CellKey(cellX + dx, cellZ + dz));
                    if (cell == Cells.end()) continue;
                    for (const int j : cell->second) {
                        if (size_t(j) == i) continue;
                        const NaiveAgent& other = Previous[size_t(j)];
                        // A stopped agent may still carry its last velocity, so it is treated as
                        // standing still.
                        const float3 velocity = other.Body.IsStopped ? float3(0.0f) : other.Body.Velocity;
                        // The offset points from the neighbour to this agent. Contributions only
                        // gather in avoidance here, and DesiredVelocity weighs them against the
                        // seek velocity after all nine cells are done.
                        avoidance.Add(position - float2(other.Transform.Position.x, other.Transform.Position.z),
                                      s.Radius + other.Settings.Radius, s.Radius, float2(velocity.x, velocity.z),
                                      int32_t(i), j, s.Acceleration, dt);
                    }
                }
            }
            const float2 desired = Steering::DesiredVelocity(seek, avoidance, s.Speed);
            const float2 velocity =
                Steering::Accelerate(float2(agent.Body.Velocity.x, agent.Body.Velocity.z), desired, s.Acceleration, dt);
            // Moves by the new velocity, already limited by the acceleration, not by the one the
            // frame began with.
            agent.Transform.Position.x += velocity.x * dt;
            agent.Transform.Position.z += velocity.y * dt;
            // AngularSpeed is in degrees per second. It becomes the radians allowed in this frame:
            // 360 gives about 0.21, or 12 degrees.
            agent.Transform.Rotation = Steering::TurnTowards(
                agent.Transform.Rotation, velocity, s.AngularSpeed * (std::numbers::pi_v<float> / 180.0f) * dt);
            // Written to Agents only, so neighbours first see it in the next frame's snapshot.
            agent.Body.Velocity = float3(velocity.x, 0.0f, velocity.y);
        }
    }
    // Replaces each agent whole, settings included, so nothing carries over from the last episode.
    // The first call also sizes the crowd, which is empty until then.
    void Reset(const CrowdStart& start) {
        Agents.resize(start.Transforms.size());
        for (size_t i = 0; i < Agents.size(); ++i) Agents[i] = {start.Transforms[i], start.Bodies[i], CrowdSettings()};
    }
};

void CrowdSteeringBaseline(benchmark::State& state) {
    const int count = int(state.range(0));
    const CrowdStart& start = StartOf(count);
    NaiveCrowd crowd;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerEpisode == 0) {
            state.PauseTiming();
            crowd.Reset(start);
            state.ResumeTiming();
        }
        crowd.Step();
    }
    SetEntityRate(state, count);
}

}  // namespace

// Four runs, each crowd size with 1 and with 8 threads. Wall time is used because the main
// thread's CPU time would leave out work done on other threads.
BENCHMARK(CrowdSteeringNavigation)
    ->Name("BM_CrowdSteering_Navigation")
    ->ArgNames({"agents", "threads"})
    ->ArgsProduct({{10'000, 50'000}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// One iteration is already 600 frames from a fixed seed. The manual time is the mean frame that
// CrowdRing reports.
BENCHMARK(CrowdRing)
    ->Name("BM_CrowdRing")
    ->ArgNames({"agents", "threads"})
    ->Args({1'000, 8})
    ->Args({10'000, 1})
    ->Args({10'000, 8})
    ->Args({50'000, 8})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Takes no thread count, as NaiveCrowd steps on the calling thread alone. Wall time keeps it
// comparable with the runs above.
BENCHMARK(CrowdSteeringBaseline)
    ->Name("BM_CrowdSteering_Baseline")
    ->ArgNames({"agents"})
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace Velmora::Bench
