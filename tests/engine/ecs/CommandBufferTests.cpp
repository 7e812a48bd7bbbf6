// Entity command buffers: every command and what it does at playback, placeholders for entities
// the buffer creates, the order parallel writers play back in, and the errors of commands that
// cannot apply.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <semaphore>
#include <thread>

#include "engine/ecs/EntityCommandBuffer.h"
#include "tests/support/LogCapture.h"

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

// A managed component that points at an entity.
struct Follower : IManagedComponentData {
    std::string Name;
    Entity Leader;
    void VisitEntities(auto&& visit) { visit(Leader); }
};

TEST(CommandBuffers, PlaceholdersStandForTheEntitiesTheBufferCreates) {
    EntityManager em;
    const Entity prefab = em.CreateEntity<TemplateTag, Position>();
    em.SetComponentData(prefab, Position(8, 8));

    EntityCommandBuffer ecb;
    const Entity made = ecb.CreateEntity(std::vector{TypeOf<Health>()});
    const Entity copy = ecb.Instantiate(prefab);
    EXPECT_TRUE(made.IsPlaceholder());
    EXPECT_TRUE(copy.IsPlaceholder());
    EXPECT_NE(made, copy);
    ecb.SetComponent(made, Health(3));
    ecb.AddComponent(made, Target(copy));
    ecb.AddComponent(copy, Target(made));
    ecb.SetComponentEnabled<Health>(made, false);
    ecb.AddBuffer<TargetElement>(copy, std::vector{TargetElement(made), TargetElement(prefab), TargetElement(copy)});
    ecb.AddComponentObject(made, Follower{{}, "follows the copy", copy});
    const Entity copyOfMade = ecb.Instantiate(made);
    ecb.Playback(em);

    ASSERT_EQ(em.EntityCount(), 4);
    const Entity realMade = em.CreateEntityQuery(EntityQueryDesc().WithPresent<Health>()).ToEntityArray()[0];
    const Entity realCopy = em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>()).GetSingletonEntity();
    EXPECT_EQ(em.GetComponentData<Position>(realCopy).X, 8) << "instantiated from the template";
    EXPECT_EQ(em.GetComponentData<Health>(realMade).Value, 3);
    EXPECT_FALSE(em.IsComponentEnabled<Health>(realMade));
    EXPECT_EQ(em.GetComponentData<Target>(realMade).Value, realCopy);
    EXPECT_EQ(em.GetComponentData<Target>(realCopy).Value, realMade);
    const auto targets = em.GetBuffer<TargetElement>(realCopy);
    ASSERT_EQ(targets.Length(), 3);
    EXPECT_EQ(targets[0].Value, realMade);
    EXPECT_EQ(targets[1].Value, prefab);
    EXPECT_EQ(targets[2].Value, realCopy);
    EXPECT_EQ(em.GetComponentObject<Follower>(realMade).Leader, realCopy) << "entity fields of managed components too";
    EXPECT_EQ(em.GetComponentObject<Follower>(realMade).Name, "follows the copy");

    const Entity realCopyOfMade =
        em.CreateEntityQuery(EntityQueryDesc().WithPresent<Health>()).ToEntityArray()[1];
    EXPECT_NE(realCopyOfMade, realMade);
    EXPECT_EQ(em.GetComponentData<Health>(realCopyOfMade).Value, 3) << "instantiated after the earlier commands";
    (void)copyOfMade;
}

// Each command kind on an entity that exists, checked by what the entity looks like afterwards.
TEST(CommandBuffers, EachCommandChangesTheEntity) {
    struct Case {
        const char* name;
        std::function<void(EntityCommandBuffer&, Entity)> record;
        std::function<void(EntityManager&, Entity)> check;
    };
    const Case cases[] = {
        {"destroy", [](EntityCommandBuffer& ecb, Entity e) { ecb.DestroyEntity(e); },
         [](EntityManager& em, Entity e) { EXPECT_FALSE(em.Exists(e)); }},
        {"add a new value", [](EntityCommandBuffer& ecb, Entity e) { ecb.AddComponent(e, Position(1, 2)); },
         [](EntityManager& em, Entity e) { EXPECT_EQ(em.GetComponentData<Position>(e).Y, 2); }},
        {"add overwrites a present value", [](EntityCommandBuffer& ecb, Entity e) { ecb.AddComponent(e, Health(50)); },
         [](EntityManager& em, Entity e) {
             EXPECT_EQ(em.GetComponentData<Health>(e).Value, 50);
             EXPECT_FALSE(em.IsComponentEnabled<Health>(e)) << "and keeps its bit";
         }},
        {"add a tag", [](EntityCommandBuffer& ecb, Entity e) { ecb.AddComponent(e, Marker{}); },
         [](EntityManager& em, Entity e) { EXPECT_TRUE(em.HasComponent<Marker>(e)); }},
        {"set", [](EntityCommandBuffer& ecb, Entity e) { ecb.SetComponent(e, Health(9)); },
         [](EntityManager& em, Entity e) { EXPECT_EQ(em.GetComponentData<Health>(e).Value, 9); }},
        {"remove", [](EntityCommandBuffer& ecb, Entity e) { ecb.RemoveComponent<Health>(e); },
         [](EntityManager& em, Entity e) { EXPECT_FALSE(em.HasComponent<Health>(e)); }},
        {"remove an absent component", [](EntityCommandBuffer& ecb, Entity e) { ecb.RemoveComponent<Velocity>(e); },
         [](EntityManager& em, Entity e) { EXPECT_TRUE(em.HasComponent<Health>(e)); }},
        {"enable", [](EntityCommandBuffer& ecb, Entity e) { ecb.SetComponentEnabled<Health>(e, true); },
         [](EntityManager& em, Entity e) { EXPECT_TRUE(em.IsComponentEnabled<Health>(e)); }},
        {"disable a tag", [](EntityCommandBuffer& ecb, Entity e) { ecb.SetComponentEnabled<Stunned>(e, false); },
         [](EntityManager& em, Entity e) { EXPECT_FALSE(em.IsComponentEnabled<Stunned>(e)); }},
        {"add a buffer over a present one", [](EntityCommandBuffer& ecb, Entity e) { ecb.AddBuffer<Hit>(e, std::vector{Hit(7)}); },
         [](EntityManager& em, Entity e) {
             ASSERT_EQ(em.GetBuffer<Hit>(e).Length(), 1);
             EXPECT_EQ(em.GetBuffer<Hit>(e)[0].Amount, 7);
         }},
        {"add a new empty buffer", [](EntityCommandBuffer& ecb, Entity e) { ecb.AddBuffer<TargetElement>(e); },
         [](EntityManager& em, Entity e) { EXPECT_TRUE(em.GetBuffer<TargetElement>(e).IsEmpty()); }},
        {"set a buffer", [](EntityCommandBuffer& ecb, Entity e) { ecb.SetBuffer<Hit>(e, std::vector{Hit(4), Hit(5), Hit(6), Hit(7), Hit(8)}); },
         [](EntityManager& em, Entity e) {
             ASSERT_EQ(em.GetBuffer<Hit>(e).Length(), 5);
             EXPECT_EQ(em.GetBuffer<Hit>(e)[4].Amount, 8);
         }},
        {"append to a buffer", [](EntityCommandBuffer& ecb, Entity e) {
             for (int i = 0; i < 6; ++i) ecb.AppendToBuffer(e, Hit(10 + i));
         },
         [](EntityManager& em, Entity e) {
             const auto hits = em.GetBuffer<Hit>(e);
             ASSERT_EQ(hits.Length(), 8);
             EXPECT_EQ(hits[0].Amount, 1);
             EXPECT_EQ(hits[7].Amount, 15);
         }},
        {"add a managed component", [](EntityCommandBuffer& ecb, Entity e) { ecb.AddComponentObject(e, Tracked("from the buffer")); },
         [](EntityManager& em, Entity e) { EXPECT_EQ(em.GetComponentObject<Tracked>(e).Text, "from the buffer"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityManager em;
        const Entity e = em.CreateEntity<Health, Stunned>();
        em.SetComponentData(e, Health(1));
        em.SetComponentEnabled<Health>(e, false);
        auto hits = em.AddBuffer<Hit>(e);
        hits.Add(Hit(1));
        hits.Add(Hit(2));
        EntityCommandBuffer ecb;
        c.record(ecb, e);
        ecb.Playback(em);
        c.check(em, e);
    }
    EXPECT_EQ(Tracked::Live, 0);
}

TEST(CommandBuffers, ManagedPayloadsAreDestroyedWithTheBuffer) {
    ASSERT_EQ(Tracked::Live, 0);
    EntityManager em;
    const Entity e = em.CreateEntity();
    {
        EntityCommandBuffer unplayed;
        unplayed.AddComponentObject(e, Tracked("never applied"));
        EXPECT_EQ(Tracked::Live, 1);
    }
    EXPECT_EQ(Tracked::Live, 0);
    {
        EntityCommandBuffer played;
        played.AddComponentObject(e, Tracked("applied"));
        played.Playback(em);
    }
    EXPECT_EQ(Tracked::Live, 1) << "only the entity's own object is left";
}

// Writes the sort key and a sequence number into a log buffer, so a test can read back the order
// in which commands played.
struct Logged : IBufferElementData {
    int Key = 0;
    int Seq = 0;
};

std::vector<std::pair<int, int>> ReadLog(EntityManager& em, Entity log) {
    std::vector<std::pair<int, int>> entries;
    for (const Logged& entry : em.GetBuffer<Logged>(log)) entries.emplace_back(entry.Key, entry.Seq);
    return entries;
}

TEST(CommandBuffers, ParallelWritersPlayByKeyThenRecordingOrder) {
    EntityManager em;
    const Entity log = em.CreateEntity<Logged>();
    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    int seq = 0;
    for (int key : {5, 1, 5, 3, 1, 1, 0, 5}) {
        writer.AppendToBuffer(key, log, Logged{{}, key, seq++});
    }
    ecb.Playback(em);
    EXPECT_EQ(ReadLog(em, log), (std::vector<std::pair<int, int>>{{0, 6}, {1, 1}, {1, 4}, {1, 5}, {3, 3}, {5, 0}, {5, 2}, {5, 7}}));
}

// A second thread that runs what it is handed, one call at a time, so that a test can interleave
// the recordings of two threads in a fixed order.
class OtherThread {
public:
    OtherThread() : _thread([this] { Loop(); }) {}
    ~OtherThread() {
        Run(nullptr);
        _thread.join();
    }
    void Run(std::function<void()> task) {
        _task = std::move(task);
        _go.release();
        _done.acquire();
    }

private:
    void Loop() {
        for (;;) {
            _go.acquire();
            const bool last = !_task;
            if (_task) _task();
            _done.release();
            if (last) return;
        }
    }
    std::function<void()> _task;
    std::binary_semaphore _go{0}, _done{0};
    std::thread _thread;
};

// The order for one key is the order of recording even when the recordings alternate between
// threads, as when two jobs over the same chunks record into one buffer.
TEST(CommandBuffers, OneKeyRecordedBySuccessiveJobsOnSeveralThreadsKeepsRecordingOrder) {
    EntityManager em;
    const Entity log = em.CreateEntity<Logged>();
    const Entity e = em.CreateEntity<Health>();
    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    // Each recording stands for a job of its own, which works on its own copy of the writer.
    auto record = [&](int seq) {
        auto job = writer;
        job.AppendToBuffer(0, log, Logged{{}, 0, seq});
        job.SetComponent(0, e, Health(seq));
    };
    OtherThread other;
    for (int seq = 0; seq < 6; ++seq) {
        if (seq % 2 == 0) record(seq);
        else other.Run([&, seq] { record(seq); });
    }
    ecb.Playback(em);
    EXPECT_EQ(ReadLog(em, log), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_EQ(em.GetComponentData<Health>(e).Value, 5) << "the last recorded value wins";
}

// Records from parallel jobs with chunk indices as keys, twice into one buffer, and compares the
// outcome with the same commands recorded on one thread: the log order and the entities created
// must be identical whatever the threads did.
TEST(CommandBuffers, ParallelRecordingPlaysBackLikeSequentialRecording) {
    struct Outcome {
        std::vector<std::pair<int, int>> log;
        std::vector<std::pair<int, int>> created;  // (entity index, origin) for each new entity
        std::vector<int> values;
        bool operator==(const Outcome&) const = default;
    };
    auto run = [](bool parallel) {
        EntityManager em;
        std::vector<Entity> entities;
        for (int i = 0; i < 3000; ++i) {
            const Entity e = i % 4 == 0 ? em.CreateEntity<Health, Marker>() : em.CreateEntity<Health>();
            em.SetComponentData(e, Health(i));
            entities.push_back(e);
        }
        const Entity log = em.CreateEntity<Logged>();
        EntityCommandBuffer ecb;
        auto writer = ecb.AsParallelWriter();
        auto first = [=](Entity e, const Health& health, int key) mutable {
            writer.AppendToBuffer(key, log, Logged{{}, key, health.Value});
            if (health.Value % 5 == 0) {
                const Entity made = writer.CreateEntity(key, std::vector{TypeOf<Target>()});
                writer.SetComponent(key, made, Target(e));
            }
            writer.SetComponent(key, e, Health(health.Value * 2));
        };
        auto second = [=](Entity e, const Health& health, int key) mutable {
            writer.AppendToBuffer(key, log, Logged{{}, key, -health.Value});
            writer.SetComponent(key, e, Health(health.Value + 1));
            if (health.Value % 7 == 0) writer.DestroyEntity(key, e);
        };
        const EntityQuery query = em.CreateEntityQuery(EntityQueryDesc().WithAll<Health>());
        if (parallel) {
            query.ScheduleParallel(first).Complete();
            query.ScheduleParallel(second).Complete();
        } else {
            query.ForEach(first);
            query.ForEach(second);
        }
        ecb.Playback(em);

        Outcome outcome;
        outcome.log = ReadLog(em, log);
        em.Query().ForEach([&](Entity e, const Target& target) { outcome.created.emplace_back(e.Index, target.Value.Index); });
        for (Entity e : entities) outcome.values.push_back(em.Exists(e) ? em.GetComponentData<Health>(e).Value : -1);
        return outcome;
    };
    const Outcome sequential = run(false);
    ASSERT_EQ(sequential.log.size(), 6000u);
    ASSERT_EQ(sequential.values[5], 6) << "the second job's set comes after the first's";
    ASSERT_EQ(sequential.values[7], -1);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const Outcome parallel = run(true);
        ASSERT_EQ(parallel.log, sequential.log) << "attempt " << attempt;
        ASSERT_EQ(parallel.created, sequential.created) << "attempt " << attempt;
        ASSERT_EQ(parallel.values, sequential.values) << "attempt " << attempt;
    }
}

// Commands that cannot apply, each with the words its logged error must contain. The command
// recorded after the failing one still plays.
TEST(CommandBuffers, ACommandThatCannotApplyIsLoggedNamingCommandEntityAndComponentAndTheRestPlays) {
    struct Case {
        const char* name;
        std::function<void(EntityCommandBuffer&, Entity live, Entity dead)> record;
        std::vector<std::string> words;  // "live" and "dead" stand for the entities' names
    };
    const Case cases[] = {
        {"set a missing component", [](EntityCommandBuffer& ecb, Entity live, Entity) { ecb.SetComponent(live, Position(1, 1)); },
         {"SetComponent", "live", "Position"}},
        {"set on a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.SetComponent(dead, Health(1)); },
         {"SetComponent", "dead", "Health"}},
        {"add to a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.AddComponent(dead, Velocity{}); },
         {"AddComponent", "dead", "Velocity"}},
        {"enable a missing component", [](EntityCommandBuffer& ecb, Entity live, Entity) { ecb.SetComponentEnabled<Stunned>(live, true); },
         {"SetComponentEnabled", "live", "Stunned"}},
        {"set a missing buffer", [](EntityCommandBuffer& ecb, Entity live, Entity) { ecb.SetBuffer<TargetElement>(live, std::vector{TargetElement{}}); },
         {"SetBuffer", "live", "TargetElement"}},
        {"append to a missing buffer", [](EntityCommandBuffer& ecb, Entity live, Entity) { ecb.AppendToBuffer(live, TargetElement{}); },
         {"AppendToBuffer", "live", "TargetElement"}},
        {"append to a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.AppendToBuffer(dead, Hit(1)); },
         {"AppendToBuffer", "dead", "Hit"}},
        {"remove from a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.RemoveComponent<Health>(dead); },
         {"RemoveComponent", "dead", "Health"}},
        {"add a managed component to a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.AddComponentObject(dead, Tracked()); },
         {"AddComponentObject", "dead", "Tracked"}},
        {"destroy a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.DestroyEntity(dead); }, {"DestroyEntity", "dead"}},
        {"instantiate a destroyed entity", [](EntityCommandBuffer& ecb, Entity, Entity dead) { ecb.Instantiate(dead); }, {"Instantiate", "dead"}},
        {"use a placeholder before its creation",
         [](EntityCommandBuffer& ecb, Entity, Entity) {
             auto writer = ecb.AsParallelWriter();
             const Entity later = writer.CreateEntity(9);
             writer.AddComponent(2, later, Velocity{});
         },
         {"AddComponent", "Velocity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityManager em;
        const Entity live = em.CreateEntity<Health, Hit>();
        const Entity dead = em.CreateEntity<Health, Hit>();
        em.DestroyEntity(dead);
        EntityCommandBuffer ecb;
        c.record(ecb, live, dead);
        ecb.AddComponent(live, Stunned{});
        Tests::LogCapture log;
        EXPECT_EQ(ecb.Playback(em), 1);
        const std::string message = log.Text();
        EXPECT_NE(message.find("EntityCommandBuffer playback"), std::string::npos) << message;
        for (std::string word : c.words) {
            if (word == "live") word = live.ToString();
            if (word == "dead") word = dead.ToString();
            EXPECT_NE(message.find(word), std::string::npos) << "\"" << word << "\" missing from: " << message;
        }
        EXPECT_TRUE(em.HasComponent<Stunned>(live)) << "the command after the failing one was dropped";
    }
    EXPECT_EQ(Tracked::Live, 0);
}

// A group's root and one of its members marked in the same frame: the member goes with its root,
// and its own destroy, later in the buffer, must neither fail nor cost the commands after it.
TEST(CommandBuffers, DestroyingAMemberItsRootAlreadyTookIsQuietAndTheRestStillPlays) {
    EntityManager em;
    const Entity root = em.CreateEntity<Health>();
    const Entity member = em.CreateEntity<Health>();
    em.AddBuffer<LinkedEntityGroup>(root);
    em.GetBuffer<LinkedEntityGroup>(root).Add(LinkedEntityGroup{{}, root});
    em.GetBuffer<LinkedEntityGroup>(root).Add(LinkedEntityGroup{{}, member});
    std::vector<Entity> others;
    for (int i = 0; i < 10; ++i) others.push_back(em.CreateEntity<Health>());

    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    writer.DestroyEntity(0, root);
    writer.DestroyEntity(0, member);
    for (Entity other : others) writer.DestroyEntity(1, other);
    Tests::LogCapture log;
    EXPECT_EQ(ecb.Playback(em), 0);
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(em.Exists(root));
    EXPECT_FALSE(em.Exists(member));
    for (Entity other : others) EXPECT_FALSE(em.Exists(other));
}

// Enable commands play in stretches that keep the last chunk's bits at hand, while the commands
// between them move entities to other archetypes (emptying and releasing chunks), destroy them and
// make new ones in reused slots. One buffer's commands, played back, must leave every bit and
// every failure as the same changes applied one by one.
TEST(CommandBuffers, EnableCommandsAmongStructuralChangesEndAsAppliedOneByOne) {
    constexpr int Count = 20000;  // a few chunks
    EntityManager played, direct;
    std::vector<Entity> recorded;  // handles the buffer's commands use (placeholders for its new entities)
    std::vector<Entity> real;      // the same entities in the world changed directly
    for (int i = 0; i < Count; ++i) {
        const Entity a = i % 3 == 0 ? played.CreateEntity<Health, Stunned, Marker>() : played.CreateEntity<Health, Stunned>();
        const Entity b = i % 3 == 0 ? direct.CreateEntity<Health, Stunned, Marker>() : direct.CreateEntity<Health, Stunned>();
        ASSERT_EQ(a, b);
        recorded.push_back(a);
        real.push_back(b);
    }
    std::vector<bool> destroyed(Count);
    EntityCommandBuffer ecb;
    int directFailures = 0;
    std::mt19937 random(7);
    for (int step = 0; step < 60000; ++step) {
        const size_t pick = size_t(random() % recorded.size());
        const Entity e = recorded[pick];
        const Entity r = real[pick];
        const unsigned kind = random() % 100;
        const bool on = random() % 2 == 0;
        // A few commands on a destroyed entity or a removed component, not thousands of errors.
        const bool wouldFail = !direct.Exists(r) || (kind >= 45 && kind < 80 && !direct.HasComponent<Stunned>(r));
        if (kind < 96 && wouldFail && random() % 200 != 0) continue;
        try {
            if (kind < 45) {
                ecb.SetComponentEnabled<Health>(e, on);
                direct.SetComponentEnabled<Health>(r, on);
            } else if (kind < 80) {
                ecb.SetComponentEnabled<Stunned>(e, on);  // fails once Stunned was removed
                direct.SetComponentEnabled<Stunned>(r, on);
            } else if (kind < 86) {
                ecb.AddComponent(e, Velocity{});
                direct.AddComponentData(r, Velocity{});
            } else if (kind < 92) {
                ecb.RemoveComponent<Stunned>(e);
                direct.RemoveComponent<Stunned>(r);
            } else if (kind < 96) {
                if (destroyed[pick]) continue;  // the buffer's repeated destroy is quiet, the direct one is not
                destroyed[pick] = true;
                ecb.DestroyEntity(e);
                direct.DestroyEntity(r);  // enable commands after it fail on the stale handle
            } else {
                recorded.push_back(ecb.CreateEntity(std::vector{TypeOf<Health>(), TypeOf<Stunned>()}));
                real.push_back(direct.CreateEntity<Health, Stunned>());
                destroyed.push_back(false);
            }
        } catch (const EcsError&) {
            ++directFailures;
        }
    }
    Tests::LogCapture log;
    EXPECT_EQ(ecb.Playback(played), directFailures);
    ASSERT_GT(directFailures, 0) << "the sequence should hold commands that cannot apply";

    const auto placed = played.CreateEntityQuery(EntityQueryDesc().WithPresent<Health>()).ToEntityArray();
    const auto expected = direct.CreateEntityQuery(EntityQueryDesc().WithPresent<Health>()).ToEntityArray();
    ASSERT_EQ(placed, expected);
    for (const Entity e : expected) {
        ASSERT_EQ(played.IsComponentEnabled<Health>(e), direct.IsComponentEnabled<Health>(e)) << e.ToString();
        ASSERT_EQ(played.HasComponent<Stunned>(e), direct.HasComponent<Stunned>(e)) << e.ToString();
        if (direct.HasComponent<Stunned>(e)) {
            ASSERT_EQ(played.IsComponentEnabled<Stunned>(e), direct.IsComponentEnabled<Stunned>(e)) << e.ToString();
        }
    }
}

// The entity moves twice between its enable commands: the second move's new chunk may take the
// first chunk's freed place, and the last command must still reach the chunk the entity is in.
TEST(CommandBuffers, AnEnableCommandAfterMovesReachesTheEntitysNewChunk) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enable" : "disable");
        EntityManager em;
        const Entity e = em.CreateEntity<Health>();
        EntityCommandBuffer ecb;
        ecb.SetComponentEnabled<Health>(e, !enabled);
        ecb.AddComponent(e, Velocity{});
        ecb.AddComponent(e, Marker{});
        ecb.SetComponentEnabled<Health>(e, enabled);
        EXPECT_EQ(ecb.Playback(em), 0);
        EXPECT_TRUE(em.HasComponent<Marker>(e));
        EXPECT_EQ(em.IsComponentEnabled<Health>(e), enabled);
    }
}

TEST(CommandBuffers, PlayBackOnlyOnce) {
    EntityManager em;
    EntityCommandBuffer ecb;
    ecb.CreateEntity();
    ecb.Playback(em);
    EXPECT_THROW(ecb.Playback(em), EcsError);
    EXPECT_THROW(ecb.CreateEntity(), EcsError) << "nor record after playing back";
    EXPECT_EQ(em.EntityCount(), 1);
}

}  // namespace
}  // namespace Velmora::Ecs::Test
