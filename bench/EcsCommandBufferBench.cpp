// Command buffers: 1M SetComponentEnabled commands recorded from a parallel job (sort key = chunk
// index) and played back on the main thread, timed separately.
//
// The baseline records (entity, bool) pairs from a tbb::parallel_for over the same 128-entity
// blocks, each block writing its own slice of one vector (so the commands are already in key
// order), and plays them back by checking the handle's version and writing the flag.
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "EcsBenchSupport.h"
#include "engine/ecs/EntityCommandBuffer.h"

namespace Velmora::Bench {
namespace {

// Times recording and playing back a million "disable" commands, once through the engine's command
// buffer and once through a hand-written vector. Recording fills a fresh buffer in parallel; the
// playback cases do that with the timer paused and time just the pass that applies it. World and
// Slots outlive the cases and their flags are never switched back on, so after the first playback
// each command writes false over false. Freeing a recorded command buffer is kept out of the
// timing.
struct CommandWorld {
    EntityManager Manager;
    std::vector<Entity> Entities;
};

// Velocities are left unseeded, since the commands touch nothing but the BenchActive flag.
CommandWorld& World() {
    static const std::unique_ptr<CommandWorld> world = [] {
        auto w = std::make_unique<CommandWorld>();
        const TypeIndex types[] = {TypeOf<BenchPosition>(), TypeOf<BenchVelocity>(), TypeOf<BenchActive>()};
        w->Manager.CreateEntities(types, kEntities, &w->Entities);
        return w;
    }();
    return *world;
}

void Record(EntityManager& manager, EntityCommandBuffer& buffer) {
    auto writer = buffer.AsParallelWriter();
    // The query must also reach entities whose BenchActive is already off, as they all are after
    // one playback; requiring the flag enabled would leave later iterations nothing to record. The
    // lambda is mutable because it calls the writer through its own captured copy.
    manager.Query().WithPresent<BenchActive>().ScheduleParallel([writer](Entity e, int sortKey) mutable {
        writer.SetComponentEnabled<BenchActive>(sortKey, e, false);
    });
}

void RecordEcs(benchmark::State& state) {
    const ThreadLimit limit(state.range(0));
    EntityManager& manager = World().Manager;
    for (auto _ : state) {
        // Creating the buffer is timed along with the recording, as is the vector in
        // RecordBaseline.
        auto buffer = std::make_unique<EntityCommandBuffer>();
        Record(manager, *buffer);
        state.PauseTiming();
        buffer.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

void PlaybackEcs(benchmark::State& state) {
    // Fixed at 8 so that the untimed recording is spread the same way on every run.
    const ThreadLimit limit(8);
    EntityManager& manager = World().Manager;
    for (auto _ : state) {
        state.PauseTiming();
        auto buffer = std::make_unique<EntityCommandBuffer>();
        Record(manager, *buffer);
        state.ResumeTiming();
        buffer->Playback(manager);
        state.PauseTiming();
        buffer.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

struct PlainCommand {
    Entity Target;
    bool Enabled;
};

// Entity slots by hand: a version and an enabled flag per index.
struct PlainSlots {
    std::vector<Entity> Entities;
    // Starts at 1 for each slot, matching the version in the handles built below, so playback's
    // check passes.
    std::vector<int32_t> Versions;
    // Packed bits, so neighboring entities share a word: writing them from several threads would
    // race. Playback writes them from one.
    std::vector<bool> Enabled;

    explicit PlainSlots(int count) : Entities(size_t(count)), Versions(size_t(count), 1), Enabled(size_t(count), true) {
        for (int i = 0; i < count; ++i) Entities[size_t(i)] = Entity{i, 1};
    }
};

PlainSlots& Slots() {
    static PlainSlots slots(kEntities);
    return slots;
}

void RecordPlain(const PlainSlots& slots, std::vector<PlainCommand>& commands) {
    // Sized before the parallel loop, so each worker assigns into existing elements and the raw
    // pointer taken below stays valid.
    commands.resize(slots.Entities.size());
    constexpr size_t block = 128;
    // Rounds up so a partial block is kept: 1,000,000 entities make 7813 blocks, the last starting
    // at 999,936 and holding 64. Zero entities make no blocks.
    const size_t blocks = (slots.Entities.size() + block - 1) / block;
    PlainCommand* out = commands.data();
    const Entity* entities = slots.Entities.data();
    const size_t total = slots.Entities.size();
    tbb::parallel_for(tbb::blocked_range<size_t>(0, blocks), [=](const tbb::blocked_range<size_t>& r) {
        for (size_t b = r.begin(); b != r.end(); ++b) {
            // Stops the last block at the end of the array: 7813 * 128 is 1,000,064, past the
            // million elements.
            const size_t end = std::min(total, (b + 1) * block);
            for (size_t i = b * block; i < end; ++i) out[i] = PlainCommand{entities[i], false};
        }
    });
}

void RecordBaseline(benchmark::State& state) {
    const ThreadLimit limit(state.range(0));
    const PlainSlots& slots = Slots();
    for (auto _ : state) {
        auto commands = std::make_unique<std::vector<PlainCommand>>();
        RecordPlain(slots, *commands);
        // Lets the vector's storage escape, so the recorded commands count as used although
        // nothing reads them.
        benchmark::DoNotOptimize(commands->data());
        state.PauseTiming();
        commands.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

void PlaybackBaseline(benchmark::State& state) {
    const ThreadLimit limit(8);
    PlainSlots& slots = Slots();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PlainCommand> commands;
        RecordPlain(slots, commands);
        state.ResumeTiming();
        for (const PlainCommand& c : commands) {
            // Index picks the slot and the version tells whether the handle still refers to it; a
            // mismatch ends the process.
            if (slots.Versions[size_t(c.Target.Index)] != c.Target.Version) std::abort();
            slots.Enabled[size_t(c.Target.Index)] = c.Enabled;
        }
        benchmark::ClobberMemory();
        state.PauseTiming();
        commands = {};
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

// Recording takes a thread count as its argument; playback takes none, as it sets its own limit.
const bool registered = [] {
    benchmark::RegisterBenchmark("BM_CommandRecord_Ecs/1M", RecordEcs)->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();
    benchmark::RegisterBenchmark("BM_CommandRecord_Baseline/1M", RecordBaseline)->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();
    benchmark::RegisterBenchmark("BM_CommandPlayback_Ecs/1M", PlaybackEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_CommandPlayback_Baseline/1M", PlaybackBaseline)->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace Velmora::Bench
