/*
 * Tests crowd steering by simulation and the spatial grid by brute-force comparison. The Crowd
 * helper owns a world with only the steering system, spawns agents and steps time; tests then
 * measure positions, velocities and facings against limits derived from the settings. Two further
 * parts are checked directly: the four-at-a-time avoidance sums against the one-at-a-time ones,
 * and the grid's offered points against a plain distance test over all points. Random inputs use
 * fixed seeds, so a failing run can be repeated.
 */
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/navigation/CrowdSteering.h"
#include "engine/navigation/CrowdSteeringSystem.h"
#include "engine/navigation/SpatialHashGrid.h"

namespace {

using namespace Velmora;
using namespace Velmora::Navigation;
using Ecs::Entity;
using Ecs::LocalTransform;

// Thirty steps make one simulated second, so Run(900) covers 30 seconds.
constexpr float Frame = 1.0f / 30.0f;
constexpr float Pi = std::numbers::pi_v<float>;

// The values are positional and must follow the field order of AgentSettings; the empty braces
// fill its base. The angular speed is in degrees per second, the other figures in world units and
// seconds.
AgentSettings Settings(float speed, float acceleration, float angularSpeed, float stoppingDistance, float radius) {
    return AgentSettings{{}, speed, acceleration, angularSpeed, stoppingDistance, radius};
}

// Height is left out, as agents steer on the ground plane: two agents one above the other count as
// zero apart.
float PlanarDistance(const float3& a, const float3& b) { return glm::length(float2(a.x - b.x, a.z - b.z)); }

// Angle about the vertical axis of the direction faced: 0 looks along +Z and a quarter turn (pi /
// 2) along +X. The arguments are x then z, and the velocity headings below use the same order so
// the two can be compared.
float Yaw(const quaternion& rotation) {
    const float3 forward = rotation * float3(0, 0, 1);
    return std::atan2(forward.x, forward.z);
}

// The remainder wraps the difference into -pi to pi, so angles on both sides of the seam count as
// close: 3.1 and -3.1 differ by 6.2, which becomes about 0.083.
float AngleBetween(float a, float b) { return std::abs(std::remainder(a - b, 2.0f * Pi)); }

// A world holding only the steering system, stepped frame by frame.
class Crowd {
public:
    Crowd() { _world.AddSystem<CrowdSteeringSystem>(); }

    // Setting the destination through SetDestination also clears the stop, so a spawned agent sets
    // off on the first step. To get a standing one, call Stop on its body afterwards.
    Entity Spawn(const float3& position, const AgentSettings& settings, const float3& destination,
                 const quaternion& rotation = Math::Identity()) {
        Ecs::EntityManager& manager = _world.EntityManager();
        const Entity entity = manager.CreateEntity<LocalTransform, AgentBody, AgentSettings>();
        LocalTransform transform = LocalTransform::FromPosition(position);
        transform.Rotation = rotation;
        manager.SetComponentData(entity, transform);
        AgentBody body;
        body.SetDestination(destination);
        manager.SetComponentData(entity, body);
        manager.SetComponentData(entity, settings);
        _agents.push_back(entity);
        return entity;
    }

    // The time must be set before the update, since the systems read their frame length from it.
    // Elapsed time adds up in double so that long runs do not lose small steps.
    void Step(float deltaTime = Frame) {
        _elapsed += deltaTime;
        _world.SetTime(_elapsed, deltaTime);
        _world.UpdateSimulation();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

    LocalTransform Transform(Entity e) { return _world.EntityManager().GetComponentData<LocalTransform>(e); }
    float3 Position(Entity e) { return Transform(e).Position; }
    // Returns the stored component itself, so writing through it changes the agent in place, while
    // Transform returns a copy.
    AgentBody& Body(Entity e) { return _world.EntityManager().GetComponentDataRW<AgentBody>(e); }
    const std::vector<Entity>& Agents() const { return _agents; }

    // Compares each pair once, which for 1000 agents is 499,500 distances, so call it after a run
    // and not in each frame. With fewer than two agents it returns the largest float, and a
    // lower-bound check then passes without testing anything.
    float MinPairwiseDistance() {
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < _agents.size(); ++i)
            for (size_t j = i + 1; j < _agents.size(); ++j)
                best = std::min(best, PlanarDistance(Position(_agents[i]), Position(_agents[j])));
        return best;
    }

private:
    Ecs::World _world;
    std::vector<Entity> _agents;
    double _elapsed = 0.0;
};

TEST(CrowdSteering, WalksToItsDestinationAndComesToRestAtTheStoppingDistance) {
    struct Case {
        const char* name;
        AgentSettings settings;
        float3 start, destination;
    };
    // The settings span strong and weak braking. In the last case the destination is 7 units up
    // with no distance on the plane, so the agent already is where it can get and must not move.
    const Case cases[] = {
        {"onto the point", Settings(3, 10, 360, 0, 0.5f), {0, 0, 0}, {6, 0, 8}},
        {"short of it", Settings(3, 10, 360, 1.5f, 0.5f), {0, 0, 0}, {-8, 0, 6}},
        {"slow to brake", Settings(6, 2, 360, 0.5f, 0.5f), {5, 0, 5}, {5, 0, -20}},
        {"quick to brake", Settings(2, 80, 360, 0.25f, 0.5f), {1, 0, 1}, {-4, 0, 1}},
        {"too short to reach full speed", Settings(5, 4, 360, 0, 0.5f), {0, 0, 0}, {1, 0, 0}},
        {"destination straight above", Settings(3, 10, 360, 0, 0.5f), {2, 0, 3}, {2, 7, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crowd crowd;
        const Entity agent = crowd.Spawn(c.start, c.settings, c.destination);
        // Only the stretch up to the stopping distance has to be walked, and it cannot be negative
        // for an agent that starts inside it.
        const float path = std::max(0.0f, PlanarDistance(c.start, c.destination) - c.settings.StoppingDistance);
        // Time to cover the path at full speed plus the time spent speeding up and braking, with room
        // for the last frames.
        const float expected = path / c.settings.Speed + c.settings.Speed / c.settings.Acceleration;
        int frames = 0;
        float3 last = crowd.Position(agent);
        // Rest means five frames in a row with exactly the same position, since a single unchanged
        // frame could be a pause. The limit of 3000 frames ends the loop for an agent that never
        // settles, and the time check then fails.
        for (int quietFrames = 0; quietFrames < 5 && frames < 3000; ++frames) {
            crowd.Step();
            const float3 now = crowd.Position(agent);
            quietFrames = now == last ? quietFrames + 1 : 0;
            last = now;
        }
        EXPECT_LE(float(frames) * Frame, expected * 1.2f + 0.5f);
        const float distance = PlanarDistance(crowd.Position(agent), c.destination);
        EXPECT_LE(distance, c.settings.StoppingDistance + 0.01f);
        EXPECT_GE(distance, c.settings.StoppingDistance - 0.01f) << "came closer than it had to";
        EXPECT_EQ(crowd.Body(agent).Velocity, float3(0.0f));
        // At rest it stays at rest, and arriving is not a stop.
        crowd.Run(30);
        EXPECT_EQ(crowd.Position(agent), last);
        EXPECT_FALSE(crowd.Body(agent).IsStopped);
    }
}

TEST(CrowdSteering, StoppedAgentsStayPutWhileOthersKeepClearOfThem) {
    Crowd crowd;
    const AgentSettings settings = Settings(3, 10, 360, 0, 0.5f);
    // Turned and also tilted, a pose that steering about the vertical axis would not produce, so
    // any rewrite of a stopped agent's rotation shows up.
    const quaternion turned = glm::angleAxis(1.0f, float3(0, 1, 0)) * glm::angleAxis(0.3f, float3(1, 0, 0));
    std::vector<Entity> stopped;
    for (int i = 0; i < 5; ++i) {
        // Discs of radius 0.5 placed one unit apart from x -2 to 2 just touch and form a wall.
        // They stand half a unit higher than the walkers, which must not stop the walkers from
        // seeing them.
        stopped.push_back(crowd.Spawn(float3(float(i) - 2.0f, 0.5f, 0), settings, float3(0, 0, 20), turned));
        crowd.Body(stopped.back()).Stop();
    }
    // One stopped with a velocity still in the field: it is the flag that counts.
    crowd.Body(stopped[2]).Velocity = float3(1, 0, 1);
    // Walkers heading through the stopped line, one of them starting inside it.
    std::vector<Entity> walkers;
    for (int i = 0; i < 4; ++i)
        walkers.push_back(crowd.Spawn(float3(float(i) - 1.3f, 0, -6), settings, float3(0, 0, 8)));
    // Starts about 0.22 from the stopped agent at the origin, where contact is 1.0, so it has to
    // be pushed out while the stopped one does not give way.
    walkers.push_back(crowd.Spawn(float3(0.2f, 0, 0.1f), settings, float3(0, 0, 8)));

    std::vector<LocalTransform> transforms;
    std::vector<AgentBody> bodies;
    // The states are recorded after the stops and the leftover velocity are in place, so the
    // comparison below also demands that the odd velocity is left as it was.
    for (Entity e : stopped) {
        transforms.push_back(crowd.Transform(e));
        bodies.push_back(crowd.Body(e));
    }
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 240; ++frame) {
        crowd.Step();
        if (frame < 15) continue;  // the one that started inside gets out first
        for (Entity s : stopped)
            for (Entity w : walkers) closest = std::min(closest, PlanarDistance(crowd.Position(s), crowd.Position(w)));
    }
    for (size_t i = 0; i < stopped.size(); ++i) {
        const LocalTransform now = crowd.Transform(stopped[i]);
        EXPECT_EQ(now.Position, transforms[i].Position);
        EXPECT_EQ(now.Rotation, transforms[i].Rotation);
        EXPECT_EQ(crowd.Body(stopped[i]).Velocity, bodies[i].Velocity);
        EXPECT_TRUE(crowd.Body(stopped[i]).IsStopped);
    }
    // Contact distance is the two radii, 0.5 + 0.5; a tenth of it is allowed as overlap.
    EXPECT_GE(closest, 0.9f * 1.0f);
}

TEST(CrowdSteering, ARingSentToOnePointGathersWithoutPiling) {
    Crowd crowd;
    const float radius = 0.5f;
    const float3 target(3, 0, -2);
    for (int i = 0; i < 200; ++i) {
        const float angle = 2.0f * Pi * float(i) / 200.0f;
        // On a circle of radius 40 the 200 agents start about 1.26 apart, more than their contact
        // of 1.0, so any overlap found later came from the gathering. The walk in takes about 13
        // of the 30 seconds, which leaves the rest for settling.
        crowd.Spawn(target + 40.0f * float3(std::cos(angle), 0, std::sin(angle)), Settings(3, 10, 360, 0.5f, radius),
                    target);
    }
    crowd.Run(900);

    EXPECT_GE(crowd.MinPairwiseDistance(), 0.9f * 2.0f * radius);
    // Gathered, not merely stalled on the way: 200 discs of radius 0.5 packed as tightly as
    // possible fill a disc of radius about 7.4.
    float farthest = 0.0f;
    // The speeds are summed here and divided by the 200 agents below, so a few still moving cannot
    // fail the test but a crowd that keeps churning does.
    float speeds = 0.0f;
    for (Entity e : crowd.Agents()) {
        farthest = std::max(farthest, PlanarDistance(crowd.Position(e), target));
        speeds += glm::length(crowd.Body(e).Velocity);
    }
    EXPECT_LE(farthest, 10.0f);
    // A few may still shuffle into gaps; the crowd as a whole has come to rest.
    EXPECT_LE(speeds / 200.0f, 0.05f) << "the crowd has not settled";
}

// As the fight spawns them: a thousand of the small kind dropped at random on the ring 14 to 24
// units around the player, packed three times tighter than they fit. Twenty seconds later they
// must stand spread out, none overlapping a neighbour by more than a tenth of their contact, and
// surround the target rather than stand squeezed onto it.
TEST(CrowdSteering, APackedRingSpreadsUntilNoPairOverlapsDeeply) {
    Crowd crowd;
    const AgentSettings small = Settings(3.2f, 12, 540, 0.9f, 0.35f);
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 1000; ++i) {
        // The square root spreads the agents evenly over the ring's area: draws of 0 and 1 give 14
        // and 24, and 0.5 gives about 19.6 and not the middle, 19. Drawing the radius directly
        // would crowd the inner edge.
        const float radius = std::sqrt(14.0f * 14.0f + (24.0f * 24.0f - 14.0f * 14.0f) * unit(random));
        const float angle = 2.0f * Pi * unit(random);
        crowd.Spawn(float3(radius * std::cos(angle), 0, radius * std::sin(angle)), small, float3(0.0f));
    }
    crowd.Run(600);

    // Contact is 2 * 0.35 = 0.7, so no pair may be closer than 0.63.
    EXPECT_GE(crowd.MinPairwiseDistance(), 0.9f * 2.0f * small.Radius);
    // A thousand discs of radius 0.35 packed as tightly as possible fill a disc of radius about
    // 11.7, whose mean distance from the centre is about 7.8.
    float mean = 0.0f;
    // Dividing inside the loop makes this the average distance from the target. It is bounded on
    // both sides: well under 7.8 is possible only with overlapping discs, and well above it means
    // that the crowd was still spread out.
    for (Entity e : crowd.Agents()) mean += PlanarDistance(crowd.Position(e), float3(0.0f)) / 1000.0f;
    EXPECT_GE(mean, 7.0f) << "squeezed onto the target";
    EXPECT_LE(mean, 9.0f) << "not gathered";
}

// Two groups walking through each other at different heights, so that every agent brakes,
// sidesteps and gets pushed on the way.
TEST(CrowdSteering, MovesOnTheGroundPlaneWithinItsSpeedAndAcceleration) {
    struct Case {
        const char* name;
        AgentSettings settings;
    };
    const Case cases[] = {
        {"default", Settings(3, 10, 360, 0, 0.5f)},
        {"fast and sluggish", Settings(6, 2, 180, 0.2f, 0.4f)},
        {"slow and nimble", Settings(1, 50, 720, 0, 0.6f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crowd crowd;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                const float x = float(column) * 1.5f + jitter(random);
                const float z = float(row) * 1.5f;
                // The two groups swap places along z in the same columns, so they meet head on.
                // Start heights and destination heights all differ, which would show any drift in
                // height towards the goal.
                crowd.Spawn(float3(x, 1.0f + float(row), z - 15.0f), c.settings, float3(x, -3.0f, z + 6.0f));
                crowd.Spawn(float3(x, -2.0f, z + 6.0f), c.settings, float3(x, 4.0f, z - 15.0f));
            }
        }
        std::vector<LocalTransform> before;
        for (Entity e : crowd.Agents()) before.push_back(crowd.Transform(e));
        // Zero matches the velocity of freshly spawned agents, so the first frame's change is
        // measured properly too.
        std::vector<float3> velocities(crowd.Agents().size(), float3(0.0f));

        float worstSpeed = 0, worstChange = 0, worstStep = 0, worstHeight = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // Positions have to be taken before the step, because the check needs the distance
            // covered in exactly this frame.
            std::vector<float3> positions;
            for (Entity e : crowd.Agents()) positions.push_back(crowd.Position(e));
            crowd.Step();
            for (size_t i = 0; i < crowd.Agents().size(); ++i) {
                const Entity e = crowd.Agents()[i];
                const float3 velocity = crowd.Body(e).Velocity;
                const float3 position = crowd.Position(e);
                // Records the excess over the limit, not the speed. The maximum starts at 0 and
                // stays there while the limit is kept.
                worstSpeed = std::max(worstSpeed, glm::length(velocity) - c.settings.Speed);
                const float change = glm::length(velocity - velocities[i]);
                // One frame may change the velocity by acceleration times frame length, for the
                // default case 10 / 30, about 0.33. Pushes from neighbours count against the same
                // limit.
                worstChange = std::max(worstChange, change - c.settings.Acceleration * Frame);
                // The move must equal the velocity stored after the step times the frame length. A
                // separate shove that corrected only the position would appear here.
                worstStep = std::max(worstStep, glm::length((position - positions[i]) - velocity * Frame));
                worstHeight = std::max(
                    {worstHeight, std::abs(position.y - before[i].Position.y), std::abs(velocity.y)});
                velocities[i] = velocity;
            }
        }
        EXPECT_LE(worstSpeed, 1e-5f);
        EXPECT_LE(worstChange, 1e-5f);
        EXPECT_LE(worstStep, 1e-5f) << "moved other than by its velocity";
        EXPECT_EQ(worstHeight, 0.0f);
        // Looser than in the gathering tests because agents can still be crossing: at speed 1, ten
        // seconds cover at most 10 of the 21 units, and the two groups are then in the midst of
        // each other.
        EXPECT_GE(crowd.MinPairwiseDistance(), 0.8f * 2.0f * c.settings.Radius);
    }
}

TEST(CrowdSteering, TurnsTowardsWhereItGoesNoFasterThanItsAngularSpeed) {
    for (const float degreesPerSecond : {45.0f, 180.0f, 720.0f}) {
        SCOPED_TRACE(degreesPerSecond);
        Crowd crowd;
        // Facing +Z with the destination behind and to the left.
        const Entity agent = crowd.Spawn(float3(0), Settings(2, 20, degreesPerSecond, 0, 0.5f), float3(-3, 0, -12));
        // The most an agent may turn in one frame, in radians: 180 degrees per second gives 6
        // degrees, about 0.105.
        const float maxTurn = degreesPerSecond * Pi / 180.0f * Frame;
        float previous = Yaw(crowd.Transform(agent).Rotation);
        float fastestTurn = 0;
        for (int frame = 0; frame < 300; ++frame) {
            crowd.Step();
            const float yaw = Yaw(crowd.Transform(agent).Rotation);
            fastestTurn = std::max(fastestTurn, AngleBetween(yaw, previous));
            previous = yaw;
            // By this frame even the slowest has finished turning: about 166 degrees at 45 a
            // second takes some 3.7 seconds, or 111 frames. It is also still walking, as 12.4
            // units at speed 2 take over 6 seconds, so the velocity has a direction to compare
            // with.
            if (frame == 150) {
                const float3 velocity = crowd.Body(agent).Velocity;
                EXPECT_LE(AngleBetween(yaw, std::atan2(velocity.x, velocity.z)), 0.01f) << "never faced its way";
            }
        }
        EXPECT_LE(fastestTurn, maxTurn * 1.001f);
        // At least one frame must use the full rate, otherwise an agent turning far too slowly
        // would satisfy the upper bound. The factor of a thousandth on each side only absorbs
        // rounding.
        EXPECT_GE(fastestTurn, maxTurn * 0.999f) << "turned slower than it may";
        // Come to rest, it keeps the facing it walked in with.
        EXPECT_EQ(crowd.Body(agent).Velocity, float3(0.0f));
        EXPECT_LE(AngleBetween(previous, std::atan2(-3.0f, -12.0f)), 0.01f);
    }
}

// As when a spawner puts several copies on one spot.
TEST(CrowdSteering, AgentsOnTheSamePointSpreadOut) {
    for (const int count : {2, 12}) {
        SCOPED_TRACE(count);
        Crowd crowd;
        // Position, destination and settings are the same for all of them, so neither geometry nor
        // goals give a direction to part in; the steering must find a different one for each.
        for (int i = 0; i < count; ++i) crowd.Spawn(float3(4, 0, 4), Settings(3, 10, 360, 0, 0.5f), float3(4, 0, 4));
        crowd.Run(120);
        float3 centre(0.0f);
        for (Entity e : crowd.Agents()) {
            const float3 p = crowd.Position(e);
            // Checked before the distances because a NaN would slip through them: std::min keeps
            // its first argument when the comparison with NaN is false.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
            centre += p / float(count);
        }
        EXPECT_GE(crowd.MinPairwiseDistance(), 0.9f);
        // The average position must stay near the shared point, so the agents have to part in
        // opposing directions and not drift away as a group.
        EXPECT_LE(PlanarDistance(centre, float3(4, 0, 4)), 0.3f) << "they went off together";
    }
}

TEST(CrowdSteering, NothingMovesInAFrameWithoutTime) {
    Crowd crowd;
    const Entity a = crowd.Spawn(float3(0), Settings(3, 10, 360, 0, 0.5f), float3(10, 0, 0));
    // The two are 0.1 apart with a contact of 1.0 and want to cross, so both the push and the walk
    // would move them if a frame of zero length were not handled.
    const Entity b = crowd.Spawn(float3(0.1f, 0, 0), Settings(3, 10, 360, 0, 0.5f), float3(-10, 0, 0));
    crowd.Step(0.0f);
    EXPECT_EQ(crowd.Position(a), float3(0));
    EXPECT_EQ(crowd.Position(b), float3(0.1f, 0, 0));
    EXPECT_EQ(crowd.Body(a).Velocity, float3(0));
}

TEST(CrowdSteering, GivesTheSameResultOnOneThreadAsOnMany) {
    auto simulate = [](int threads) {
        // The limit lasts as long as this object, so it covers the whole simulation and ends
        // before the next one starts.
        tbb::global_control limit(tbb::global_control::max_allowed_parallelism, size_t(threads));
        Crowd crowd;
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-40.0f, 40.0f);
        // 4000 agents on an 80 by 80 field, with destinations within 4 units of the centre, gives
        // plenty of neighbours whose pushes could be summed in a different order.
        for (int i = 0; i < 4000; ++i)
            crowd.Spawn(float3(place(random), 0, place(random)), Settings(3, 10, 360, 0.5f, 0.5f),
                        float3(place(random) * 0.1f, 0, place(random) * 0.1f));
        crowd.Run(20);
        std::vector<float> state;
        for (Entity e : crowd.Agents()) {
            const LocalTransform t = crowd.Transform(e);
            const float3 v = crowd.Body(e).Velocity;
            // Only values that change on the ground plane are gathered. They are compared for
            // exact equality, so even a changed order of float additions between threads would
            // fail.
            state.insert(state.end(), {t.Position.x, t.Position.z, t.Rotation.w, t.Rotation.y, v.x, v.z});
        }
        return state;
    };
    const std::vector<float> one = simulate(1);
    EXPECT_EQ(one, simulate(8));
    EXPECT_EQ(one, simulate(3));
}

// The steering takes its neighbours four at a time; whatever the four hold, an agent must end with
// the push and caps that Add, one neighbour after the other, gives it, to the bit.
TEST(CrowdSteering, NeighboursTakenFourAtATimeAddUpAsOneByOne) {
    struct Neighbour {
        float2 position;
        float radius;
        float2 velocity;
    };
    struct Case {
        const char* name;
        std::vector<Neighbour> neighbours;
        // Bit j set leaves out neighbour j of the group: 0b1010 skips the second and the fourth.
        // There must be one entry for each four neighbours.
        std::vector<unsigned> skips;  // one per group of four
        float acceleration = 12.0f;
    };
    const float2 self(1.0f, -2.0f);
    const float radius = 0.35f;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> around(-1.0f, 1.0f);
    std::uniform_real_distribution<float> speed(-3.0f, 3.0f);
    std::vector<Neighbour> packed;  // more than the caps kept, so that caps are replaced
    for (int i = 0; i < 40; ++i)
        packed.push_back({self + float2(around(random), around(random)), 0.35f, float2(speed(random), speed(random))});
    // With radii of 0.35 contact is 0.7, so in the first case 0.4 is a deep overlap, 0.69 a slight
    // one, 0.7 just touching, and the last is far off. Neighbours on the agent's own point have no
    // direction to push in, and zero acceleration takes away the means to react. Lists must hold a
    // multiple of four, because AddFour reads whole groups.
    const std::vector<Case> cases = {
        {"deep, shallow, touching and out of reach",
         {{self + float2(0.4f, 0), 0.35f, {0, 0}},
          {self + float2(0, 0.69f), 0.35f, {1, 0}},
          {self + float2(-0.7f, 0), 0.35f, {-2, 0}},
          {self + float2(5, 5), 0.35f, {0, 0}}},
         {0}},
        {"on the agent's own point, beside others",
         {{self, 0.35f, {0, 0}},
          {self + float2(0.3f, 0.1f), 0.5f, {0, 1}},
          {self, 0.8f, {1, 1}},
          {self + float2(0, -0.9f), 0.35f, {0, 0}}},
         {0}},
        {"lanes left out",
         {{self + float2(0.2f, 0), 0.35f, {0, 0}}, {self + float2(0, 0.3f), 0.35f, {0, 0}},
          {self + float2(-0.5f, 0), 0.35f, {0, 0}}, {self + float2(0, -0.6f), 0.35f, {0, 0}}},
         {0b1010}},
        {"without acceleration",
         {{self + float2(0.5f, 0.2f), 0.35f, {1, 0}},
          {self + float2(-0.9f, 0), 0.35f, {0, 0}},
          {self, 0.35f, {0, 0}},
          {self + float2(0, 1), 0.35f, {0, 0}}},
         {0},
         0.0f},
        {"a packed crowd, every lane", packed, std::vector<unsigned>(10, 0)},
        {"a packed crowd, some lanes left out", packed, {0b0001, 0, 0b1100, 0, 0b1111, 0b0110, 0, 0, 0b1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x, z, radii, vx, vz;
        std::vector<int32_t> keys;
        for (size_t i = 0; i < c.neighbours.size(); ++i) {
            const Neighbour& n = c.neighbours[i];
            x.push_back(n.position.x);
            z.push_back(n.position.y);
            radii.push_back(n.radius);
            vx.push_back(n.velocity.x);
            vz.push_back(n.velocity.y);
            // Keys start at 2, so they are distinct and none equals the 1 that both calls below
            // pass for the agent itself.
            keys.push_back(int32_t(i) + 2);
        }
        // Holds bare pointers into the vectors, so these must be complete by now and must not grow
        // while the columns are in use.
        const CrowdSteering::Avoidance::NeighbourColumns columns{x.data(), z.data(), radii.data(),
                                                                 vx.data(), vz.data(), keys.data()};
        CrowdSteering::Avoidance oneByOne, fourAtATime;
        for (size_t group = 0; group * 4 < c.neighbours.size(); ++group) {
            fourAtATime.AddFour(self, radius, columns, int32_t(group * 4), c.skips[group], 1, c.acceleration, Frame);
            for (size_t j = 0; j < 4; ++j) {
                const size_t i = group * 4 + j;
                // Shifts the wanted bit down and tests it: with 0b1010, j of 1 and 3 are skipped,
                // which must match what AddFour leaves out.
                if (c.skips[group] >> j & 1u) continue;
                // Add takes the offset from the neighbour to the agent and the sum of both radii,
                // while AddFour gets raw positions and radii and has to work these out itself.
                oneByOne.Add(self - float2(x[i], z[i]), radius + radii[i], radius, float2(vx[i], vz[i]), 1, keys[i],
                             c.acceleration, Frame);
            }
        }
        EXPECT_EQ(fourAtATime.Push(), oneByOne.Push());
        // A cap matters only for some directions, so several desired velocities are tried, the
        // zero one included, to show a cap that differs between the two.
        for (const float2 desired : {float2(3, 0), float2(-1, 2.5f), float2(0.2f, -3), float2(0)})
            EXPECT_EQ(fourAtATime.Limit(desired), oneByOne.Limit(desired)) << desired.x << ", " << desired.y;
    }
}

// Every point within one cell size of a query point is offered exactly once.
TEST(SpatialHashGrid, OffersEveryNearPointExactlyOnce) {
    struct Case {
        const char* name;
        float cellSize;
        float spread;
        float offset;
    };
    // At an offset of a million, neighbouring floats are 0.0625 apart, so that case also tests
    // coordinates that have lost their fine digits.
    const Case cases[] = {
        {"dense around the origin", 1.0f, 6.0f, 0.0f},
        {"sparse and negative", 0.5f, 40.0f, -100.0f},
        {"far from the origin", 2.0f, 30.0f, 1.0e6f},
        // Rows longer than the table, so that rows share buckets.
        {"spread thin", 0.25f, 400.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(3);
        std::uniform_real_distribution<float> place(-c.spread, c.spread);
        std::vector<float> x, z;
        for (int i = 0; i < 500; ++i) {
            x.push_back(c.offset + place(random));
            z.push_back(c.offset + place(random));
            // Clusters, so that the thin spreads have near pairs too.
            if (i % 5 == 4) {
                // Adds a partner 0.6 cells away in x and 0.5 in z, about 0.78 cells in all and so
                // within reach. One follows every fifth point, making 600 points.
                x.push_back(x.back() + c.cellSize * 0.6f);
                z.push_back(z.back() - c.cellSize * 0.5f);
            }
        }
        SpatialHashGrid grid;
        grid.Build(x, z, c.cellSize);
        SpatialHashGrid onWorkers;
        // Building with the last argument set must give the same items in the same order, not
        // merely the same set.
        onWorkers.Build(x, z, c.cellSize, true);
        ASSERT_TRUE(std::ranges::equal(grid.Items(), onWorkers.Items()));
        for (size_t q = 0; q < x.size(); ++q) {
            std::multiset<int> offered;
            // A run is a half-open range of places in Items, and the entries there are the indices
            // of the points. The multiset keeps repeats, which a plain set would hide.
            grid.ForEachNearbyRun(x[q], z[q], [&](int begin, int end) {
                for (int k = begin; k < end; ++k) offered.insert(grid.Items()[size_t(k)]);
            });
            for (size_t p = 0; p < x.size(); ++p) {
                const float dx = x[p] - x[q], dz = z[p] - z[q];
                // The query stands on one of the points, so that point itself must be offered as
                // well.
                if (dx * dx + dz * dz <= c.cellSize * c.cellSize) {
                    ASSERT_EQ(offered.count(int(p)), 1u) << "query " << q << ", point " << p;
                }
            }
            // Points farther away may be offered, since the grid only narrows the search, but not
            // twice: a repeated neighbour would be counted double by the caller.
            for (int item : offered) ASSERT_EQ(offered.count(item), 1u);
        }
    }
}

// The wider visits large agents make among small cells: every point within `rings` cell sizes is
// offered exactly once, in spreads dense, thin (rows longer than the table) and narrow (rows so
// short that the rows of one visit overlap in the table).
TEST(SpatialHashGrid, OffersEveryPointWithinSeveralRingsExactlyOnce) {
    struct Case {
        const char* name;
        float spreadX, spreadZ;
    };
    const Case cases[] = {{"dense", 8.0f, 8.0f}, {"spread thin", 300.0f, 300.0f}, {"narrow", 1.5f, 60.0f}};
    for (const Case& c : cases) {
        for (int rings = 1; rings <= SpatialHashGrid::MaxRings; ++rings) {
            SCOPED_TRACE(std::string(c.name) + ", rings " + std::to_string(rings));
            std::mt19937 random(9);
            std::uniform_real_distribution<float> placeX(-c.spreadX, c.spreadX), placeZ(-c.spreadZ, c.spreadZ);
            std::vector<float> x, z;
            for (int i = 0; i < 400; ++i) {
                x.push_back(placeX(random));
                z.push_back(placeZ(random));
            }
            SpatialHashGrid grid;
            grid.Build(x, z, 0.5f);
            // With cells of 0.5, three rings for example must reach 1.5.
            const float reach = 0.5f * float(rings);
            // Every seventh point serves as a query, 58 of the 400, to keep the comparison with
            // all points affordable over the many ring counts.
            for (size_t q = 0; q < x.size(); q += 7) {
                std::multiset<int> offered;
                grid.ForEachRunWithin(x[q], z[q], rings, [&](int begin, int end) {
                    for (int k = begin; k < end; ++k) offered.insert(grid.Items()[size_t(k)]);
                });
                for (size_t p = 0; p < x.size(); ++p) {
                    const float dx = x[p] - x[q], dz = z[p] - z[q];
                    if (dx * dx + dz * dz > reach * reach) continue;
                    ASSERT_EQ(offered.count(int(p)), 1u) << "query " << q << ", point " << p;
                }
                for (int item : offered) ASSERT_EQ(offered.count(item), 1u);
            }
        }
    }
}

// With 4 points the table has 64 buckets; a bounding box 61 cells wide makes rows exactly 64
// buckets long, so the three rows of a visit land on the same buckets.
TEST(SpatialHashGrid, RowsFoldedOntoTheSameBucketsAreOfferedOnce) {
    // The last point serves only to stretch the bounding box, so nothing is asked about it below.
    // The first three lie close together and are the ones a visit around the first must find once
    // each.
    const std::vector<float> x{0.2f, 0.7f, 0.4f, 61.5f}, z{0.2f, 1.1f, -0.7f, 0.0f};
    SpatialHashGrid grid;
    grid.Build(x, z, 1.0f);
    std::multiset<int> offered;
    grid.ForEachNearbyRun(x[0], z[0], [&](int begin, int end) {
        for (int k = begin; k < end; ++k) offered.insert(grid.Items()[size_t(k)]);
    });
    for (int point : {0, 1, 2}) EXPECT_EQ(offered.count(point), 1u) << point;
}

TEST(SpatialHashGrid, ToleratesPointsBeyondAnyCell) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Infinities, NaN and values near the float limit fit no integer cell, and converting them to
    // one directly is undefined in C++, so the build must deal with them beforehand.
    const std::vector<float> x{0.0f, 0.5f, inf, -inf, nan, 3e38f}, z{0.0f, -0.5f, 0.0f, 5.0f, nan, -3e38f};
    SpatialHashGrid grid;
    grid.Build(x, z, 1.0f);
    // The odd points are still listed, so the item count matches the input.
    EXPECT_EQ(grid.Items().size(), x.size());
    std::multiset<int> offered;
    grid.ForEachNearbyRun(0.2f, 0.2f, [&](int begin, int end) {
        for (int k = begin; k < end; ++k) offered.insert(grid.Items()[size_t(k)]);
    });
    // The two ordinary points, about 0.28 and 0.76 from the query, must be found as if the others
    // were not there. Whether any of the others is offered too is left open.
    EXPECT_EQ(offered.count(0), 1u);
    EXPECT_EQ(offered.count(1), 1u);
}

}  // namespace
