#include "engine/navigation/CrowdSteeringSystem.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/navigation/CrowdSteering.h"
#include "engine/navigation/SpatialHashGrid.h"

namespace Velmora::Navigation {

namespace {

// What the steering of one agent reads of itself.
struct AgentInput {
    float2 Position;
    float2 Velocity;
    float2 Destination;
    quaternion Rotation;
    float Speed;
    float Acceleration;
    float StoppingDistance;
    float TurnRate;  // radians per second
    float Radius;
    int32_t Key;
    bool IsStopped;
    // Where the steering writes its result: each agent writes only its own entity, so the steering
    // job writes the chunks itself instead of leaving it to a pass of its own.
    Ecs::LocalTransform* Transform;
    AgentBody* Body;
};

// What the others read of an agent, as columns in grid order: a neighbour visit reads a few
// contiguous runs of them, four neighbours at a time.
struct NeighbourColumns {
    // Past the last neighbour, so a four-wide read from any neighbour stays inside the arrays.
    static constexpr size_t Padding = 3;
    std::vector<float> X, Z, Radius;
    std::vector<float> VelocityX, VelocityZ;  // zero for a stopped agent, whatever its body holds
    std::vector<int32_t> Key;

    void Resize(size_t count) {
        for (std::vector<float>* column : {&X, &Z, &Radius, &VelocityX, &VelocityZ})
            column->resize(count + Padding, 0.0f);
        Key.resize(count + Padding, 0);
    }
    void Set(size_t k, const AgentInput& input) {
        X[k] = input.Position.x;
        Z[k] = input.Position.y;
        Radius[k] = input.Radius;
        VelocityX[k] = input.Velocity.x;
        VelocityZ[k] = input.Velocity.y;
        Key[k] = input.Key;
    }
    CrowdSteering::Avoidance::NeighbourColumns View() const {
        return {X.data(), Z.data(), Radius.data(), VelocityX.data(), VelocityZ.data(), Key.data()};
    }
};

// A run of one chunk's agents: the gather and the write-back are split this fine, since a crowd of
// a few kinds fills few chunks (up to 8192 agents each).
struct ChunkPiece {
    Ecs::ArchetypeChunk Chunk;
    int32_t Begin, End;  // within the chunk
    int32_t Start;       // agent number of Begin
};
constexpr int32_t PieceAgents = 1024;

template <class F>
void RunRange(int count, bool parallel, int grain, F body) {
    if (!parallel) {
        body(0, count);
        return;
    }
    tbb::parallel_for(tbb::blocked_range<int>(0, count, size_t(grain)),
                      [&](const tbb::blocked_range<int>& range) { body(range.begin(), range.end()); });
}

template <class F>
void ForEachPiece(const std::vector<ChunkPiece>& pieces, bool parallel, F body) {
    RunRange(int(pieces.size()), parallel, 1, [&](int begin, int end) {
        for (int p = begin; p < end; ++p) body(pieces[size_t(p)], size_t(p));
    });
}

}  // namespace

// Agents are numbered in query order, chunk by chunk. Each update gathers them into flat arrays
// and steers them in grid order (neighbours close in memory, and work split finer than chunks),
// each writing its result into its own entity.
struct CrowdSteeringSystem::Frame {
    std::vector<ChunkPiece> Pieces;
    std::vector<float> PieceMaxRadius;
    std::vector<float> PieceMinRadius;  // of the agents with a radius
    std::vector<AgentInput> Inputs;
    std::vector<float> PositionX, PositionZ;
    SpatialHashGrid Grid;
    NeighbourColumns Columns;
    std::vector<AgentInput> SortedInputs;  // Inputs in grid order, beside the neighbours
};

void CrowdSteeringSystem::OnCreate(Ecs::SystemState& state) {
    _agents = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<Ecs::LocalTransform, AgentBody, AgentSettings>());
    state.RequireForUpdate(_agents);
    _frame = new Frame();
}

void CrowdSteeringSystem::OnDestroy(Ecs::SystemState&) {
    delete _frame;
    _frame = nullptr;
}

void CrowdSteeringSystem::OnUpdate(Ecs::SystemState& state) {
    const float deltaTime = state.Time().DeltaTime;
    if (!(deltaTime > 0.0f)) return;
    Frame& frame = *_frame;

    frame.Pieces.clear();
    int count = 0;
    _agents.ForEachChunk([&](Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask&) {
        for (int32_t begin = 0; begin < chunk.Count(); begin += PieceAgents)
            frame.Pieces.push_back({chunk, begin, std::min(chunk.Count(), begin + PieceAgents), count + begin});
        count += chunk.Count();
    });
    if (count == 0) return;
    const bool parallel = count >= ParallelAgentCount;
    frame.PieceMaxRadius.assign(frame.Pieces.size(), 0.0f);
    frame.PieceMinRadius.assign(frame.Pieces.size(), std::numeric_limits<float>::infinity());
    frame.Inputs.resize(size_t(count));
    frame.PositionX.resize(size_t(count));
    frame.PositionZ.resize(size_t(count));
    frame.Columns.Resize(size_t(count));
    frame.SortedInputs.resize(size_t(count));

    ForEachPiece(frame.Pieces, parallel, [&frame](const ChunkPiece& piece, size_t p) {
        const auto transforms = piece.Chunk.GetComponents<Ecs::LocalTransform>();
        const auto bodies = piece.Chunk.GetComponents<AgentBody>();
        const auto settings = piece.Chunk.GetComponents<AgentSettings>();
        const auto entities = piece.Chunk.GetEntities();
        const size_t start = size_t(piece.Start - piece.Begin);
        float maxRadius = 0.0f;
        float minRadius = std::numeric_limits<float>::infinity();
        for (size_t i = size_t(piece.Begin); i < size_t(piece.End); ++i) {
            const Ecs::LocalTransform& transform = transforms[i];
            const AgentBody& body = bodies[i];
            const AgentSettings& agent = settings[i];
            AgentInput& input = frame.Inputs[start + i];
            input.Position = float2(transform.Position.x, transform.Position.z);
            input.Velocity = body.IsStopped ? float2(0.0f) : float2(body.Velocity.x, body.Velocity.z);
            input.Destination = float2(body.Destination.x, body.Destination.z);
            input.Rotation = transform.Rotation;
            input.Speed = agent.Speed;
            input.Acceleration = agent.Acceleration;
            input.StoppingDistance = agent.StoppingDistance;
            input.TurnRate = agent.AngularSpeed * (std::numbers::pi_v<float> / 180.0f);
            input.Radius = agent.Radius;
            input.Key = entities[i].Index;
            input.IsStopped = body.IsStopped;
            input.Transform = &transforms[i];
            input.Body = &bodies[i];
            frame.PositionX[start + i] = input.Position.x;
            frame.PositionZ[start + i] = input.Position.y;
            maxRadius = std::max(maxRadius, agent.Radius);
            if (agent.Radius > 0.0f) minRadius = std::min(minRadius, agent.Radius);
        }
        frame.PieceMaxRadius[p] = maxRadius;
        frame.PieceMinRadius[p] = minRadius;
    });

    // An agent of radius r reaches no further than its own radius beyond contact: 2r plus the
    // other's radius in all. Cells are sized for the smallest kind (three of its radii), so that a
    // crowd of one small kind searches small cells whatever larger agents walk among it; an agent
    // searches as many rings of cells around its own as its reach towards the largest needs. The
    // cells never shrink below a MaxRings-th of what the largest agent's reach asks for.
    const float maxRadius = *std::max_element(frame.PieceMaxRadius.begin(), frame.PieceMaxRadius.end());
    const float minRadius = *std::min_element(frame.PieceMinRadius.begin(), frame.PieceMinRadius.end());
    const bool crowded = maxRadius > 0.0f && std::isfinite(maxRadius) && count > 1;
    const float cellSize =
        crowded ? std::max(3.0f * minRadius, 3.0f * maxRadius / float(SpatialHashGrid::MaxRings)) : 1.0f;
    frame.Grid.Build(frame.PositionX, frame.PositionZ, cellSize, parallel);
    const int32_t* items = frame.Grid.Items().data();

    RunRange(count, parallel, PieceAgents, [&frame, items](int begin, int end) {
        for (int k = begin; k < end; ++k) {
            const AgentInput& input = frame.Inputs[size_t(items[k])];
            frame.SortedInputs[size_t(k)] = input;
            frame.Columns.Set(size_t(k), input);
        }
    });

    RunRange(count, parallel, 256, [&frame, crowded, cellSize, maxRadius, deltaTime](int begin, int end) {
        const SpatialHashGrid& grid = frame.Grid;
        const CrowdSteering::Avoidance::NeighbourColumns columns = frame.Columns.View();
        const AgentInput* inputs = frame.SortedInputs.data();
        for (int k = begin; k < end; ++k) {
            const AgentInput& agent = inputs[k];
            if (agent.IsStopped) continue;

            const float2 seek = CrowdSteering::SeekVelocity(agent.Position, agent.Destination, agent.Speed,
                                                            agent.Acceleration, agent.StoppingDistance, deltaTime);
            CrowdSteering::Avoidance avoidance;
            int offered = CrowdSteering::MaxOffered;
            // A hair of slack keeps an exact fit (one kind: reach == cell) from asking for a ring more.
            const int rings = int(std::ceil((2.0f * agent.Radius + maxRadius) / cellSize - 1e-4f));
            if (crowded) grid.ForEachRunWithin(agent.Position.x, agent.Position.y, rings, [&](int32_t first, int32_t last) {
                last = std::min(last, first + offered);
                offered -= last - first;
                for (int32_t group = first; group < last; group += 4) {
                    // Lanes past the run's end are left out, and so is the agent itself, which sits
                    // at its own place in grid order.
                    unsigned skip = last - group < 4 ? 15u << (last - group) : 0u;
                    if (k >= group && k < group + 4) skip |= 1u << (k - group);
                    avoidance.AddFour(agent.Position, agent.Radius, columns, group, skip, agent.Key, agent.Acceleration,
                                      deltaTime);
                }
            });
            const float2 desired = CrowdSteering::DesiredVelocity(seek, avoidance, agent.Speed);
            const float2 velocity = CrowdSteering::Accelerate(agent.Velocity, desired, agent.Acceleration, deltaTime);
            const float2 position = agent.Position + velocity * deltaTime;
            agent.Transform->Position.x = position.x;
            agent.Transform->Position.z = position.y;
            agent.Transform->Rotation =
                CrowdSteering::TurnTowards(agent.Rotation, velocity, agent.TurnRate * deltaTime);
            agent.Body->Velocity = float3(velocity.x, 0.0f, velocity.y);
        }
    });
}

}  // namespace Velmora::Navigation
