// Per-entity iteration: Position += Velocity * dt over 1M entities, inline (ForEach) and spread over
// the workers (ScheduleParallel), without and with an enableable filter.
//
// Filter patterns (the share of entities left enabled is 50% in all three):
//   HalfBlocks  the first 64 entities of every 128 are disabled (runs inside each chunk)
//   LongRuns    runs of 8192 entities alternate between disabled and enabled (whole chunks)
//   Alternate   every other entity is disabled
// Items are the entities scanned, enabled or not, so the filtered rates compare to each other.
#include <tbb/parallel_for.h>

#include <memory>

#include "EcsBenchSupport.h"

namespace Velmora::Bench {
namespace {

// Measures one position integration step on an entity world and on plain vectors, as a pair of
// functions per case. Each function fetches its data before the timed loop, so building a million
// entities or rewriting the filter flags stays out of the figure, and then runs the whole step
// once per iteration. The worlds and arrays are function statics shared between cases, so
// positions keep drifting from one case to the next and no case may rely on their values. The
// initializer at the end registers the cases.
enum class Pattern { HalfBlocks, LongRuns, Alternate };

// Maps a creation index to its flag. HalfBlocks has 63 off, 64 on and 128 off again; LongRuns has
// 8191 off, 8192 on and 16384 off. A million is not a whole number of either period, so HalfBlocks
// enables 499,968 entities and LongRuns 499,712, against 500,000 for Alternate.
bool IsEnabled(Pattern pattern, int i) {
    switch (pattern) {
        case Pattern::HalfBlocks: return (i & 127) >= 64;
        case Pattern::LongRuns: return ((i / 8192) & 1) != 0;
        case Pattern::Alternate: return (i & 1) != 0;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return true;
}

// dt read through a volatile so neither side can fold it into the loop.
float DeltaTime() {
    static volatile float dt = kDeltaTime;
    return dt;
}

struct EcsBodies {
    EntityManager Manager;
    std::vector<Entity> Entities;
};

// Built on the first call, which comes ahead of a timed loop, then reused by the inline and the
// parallel case.
EcsBodies& TwoComponentWorld() {
    static const std::unique_ptr<EcsBodies> world = [] {
        auto w = std::make_unique<EcsBodies>();
        const TypeIndex types[] = {TypeOf<BenchPosition>(), TypeOf<BenchVelocity>()};
        w->Entities = CreateBodies(w->Manager, types, kEntities);
        return w;
    }();
    return *world;
}

// One world serves all three patterns, so each call rewrites every flag and the returned world
// shows the pattern of the latest call. A case has to call this before its own loop rather than
// count on flags left by another.
EcsBodies& FilteredWorld(Pattern pattern) {
    static const std::unique_ptr<EcsBodies> world = [] {
        auto w = std::make_unique<EcsBodies>();
        const TypeIndex types[] = {TypeOf<BenchPosition>(), TypeOf<BenchVelocity>(), TypeOf<BenchActive>()};
        w->Entities = CreateBodies(w->Manager, types, kEntities);
        return w;
    }();
    // The handles are in creation order, so index i ties the pattern to the order in which
    // entities fill the chunks.
    for (int i = 0; i < kEntities; ++i)
        world->Manager.SetComponentEnabled<BenchActive>(world->Entities[size_t(i)], IsEnabled(pattern, i));
    return *world;
}

PlainBodies& PlainWorld() {
    static PlainBodies bodies(kEntities);
    return bodies;
}

// new bool[] leaves the array uninitialized, so the loop has to cover every index. Its length
// matches the PlainWorld arrays, which lets a baseline use one index for flag, position and
// velocity.
std::unique_ptr<bool[]> PlainFlags(Pattern pattern) {
    std::unique_ptr<bool[]> flags(new bool[kEntities]);
    for (int i = 0; i < kEntities; ++i) flags[size_t(i)] = IsEnabled(pattern, i);
    return flags;
}

// --- Two components, no filter ------------------------------------------------------------------

void IterateEcs(benchmark::State& state) {
    EntityManager& manager = TwoComponentWorld().Manager;
    const float dt = DeltaTime();
    for (auto _ : state) {
        // The query is made inside the loop, so its cost is part of each iteration's time.
        manager.Query().ForEach([dt](BenchPosition& p, const BenchVelocity& v) {
            p.X += v.X * dt;
            p.Y += v.Y * dt;
            p.Z += v.Z * dt;
        });
        // Makes the compiler assume the positions are read here, so one pass's writes cannot be
        // dropped or merged into the next.
        benchmark::ClobberMemory();
    }
    // Called after the loop, when the iteration count is final: 50 passes give 50,000,000 items.
    SetEntityRate(state, kEntities);
}

void IterateBaseline(benchmark::State& state) {
    PlainBodies& bodies = PlainWorld();
    const float dt = DeltaTime();
    for (auto _ : state) {
        BenchPosition* p = bodies.Positions.data();
        const BenchVelocity* v = bodies.Velocities.data();
        const size_t n = bodies.Positions.size();
        for (size_t i = 0; i < n; ++i) {
            p[i].X += v[i].X * dt;
            p[i].Y += v[i].Y * dt;
            p[i].Z += v[i].Z * dt;
        }
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

void IterateParallelEcs(benchmark::State& state) {
    // Has to be a named local: it holds the limit until the function returns, while a temporary
    // would lift it before the loop starts.
    const ThreadLimit limit(state.range(0));
    EntityManager& manager = TwoComponentWorld().Manager;
    const float dt = DeltaTime();
    for (auto _ : state) {
        // Each call writes its own entity's position and reads a dt captured by value, so the
        // lambda itself shares no mutable state between workers.
        manager.Query().ScheduleParallel([dt](BenchPosition& p, const BenchVelocity& v) {
            p.X += v.X * dt;
            p.Y += v.Y * dt;
            p.Z += v.Z * dt;
        });
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

void IterateParallelBaseline(benchmark::State& state) {
    const ThreadLimit limit(state.range(0));
    PlainBodies& bodies = PlainWorld();
    const float dt = DeltaTime();
    for (auto _ : state) {
        BenchPosition* p = bodies.Positions.data();
        const BenchVelocity* v = bodies.Velocities.data();
        // The ranges do not overlap, so no two workers write the same row. parallel_for returns
        // once all of them are done, which puts the clobber below after the last write.
        tbb::parallel_for(tbb::blocked_range<size_t>(0, bodies.Positions.size()), [=](const tbb::blocked_range<size_t>& r) {
            for (size_t i = r.begin(); i != r.end(); ++i) {
                p[i].X += v[i].X * dt;
                p[i].Y += v[i].Y * dt;
                p[i].Z += v[i].Z * dt;
            }
        });
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

// --- With an enableable filter --------------------------------------------------------------------

template <Pattern P>
void FilteredEcs(benchmark::State& state) {
    // Sets the flags for P before the timer starts; nothing in the loop changes them.
    EntityManager& manager = FilteredWorld(P).Manager;
    const float dt = DeltaTime();
    for (auto _ : state) {
        // BenchActive is a filter here and not a lambda parameter, since the tag holds no data to
        // read.
        manager.Query().WithAll<BenchActive>().ForEach([dt](BenchPosition& p, const BenchVelocity& v) {
            p.X += v.X * dt;
            p.Y += v.Y * dt;
            p.Z += v.Z * dt;
        });
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

template <Pattern P>
void FilteredBaseline(benchmark::State& state) {
    PlainBodies& bodies = PlainWorld();
    const std::unique_ptr<bool[]> enabled = PlainFlags(P);
    const float dt = DeltaTime();
    for (auto _ : state) {
        BenchPosition* p = bodies.Positions.data();
        const BenchVelocity* v = bodies.Velocities.data();
        const bool* on = enabled.get();
        for (size_t i = 0; i < size_t(kEntities); ++i) {
            // One flag test per entity whatever the pattern, so skipped rows still cost a load and
            // a branch.
            if (!on[i]) continue;
            p[i].X += v[i].X * dt;
            p[i].Y += v[i].Y * dt;
            p[i].Z += v[i].Z * dt;
        }
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

template <Pattern P>
void FilteredParallelEcs(benchmark::State& state) {
    const ThreadLimit limit(state.range(0));
    EntityManager& manager = FilteredWorld(P).Manager;
    const float dt = DeltaTime();
    for (auto _ : state) {
        manager.Query().WithAll<BenchActive>().ScheduleParallel([dt](BenchPosition& p, const BenchVelocity& v) {
            p.X += v.X * dt;
            p.Y += v.Y * dt;
            p.Z += v.Z * dt;
        });
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

template <Pattern P>
void FilteredParallelBaseline(benchmark::State& state) {
    const ThreadLimit limit(state.range(0));
    PlainBodies& bodies = PlainWorld();
    const std::unique_ptr<bool[]> enabled = PlainFlags(P);
    const float dt = DeltaTime();
    for (auto _ : state) {
        BenchPosition* p = bodies.Positions.data();
        const BenchVelocity* v = bodies.Velocities.data();
        const bool* on = enabled.get();
        tbb::parallel_for(tbb::blocked_range<size_t>(0, size_t(kEntities)), [=](const tbb::blocked_range<size_t>& r) {
            for (size_t i = r.begin(); i != r.end(); ++i) {
                // With LongRuns a range can be mostly disabled or mostly enabled rows, so ranges
                // of equal length may carry unequal work.
                if (!on[i]) continue;
                p[i].X += v[i].X * dt;
                p[i].Y += v[i].Y * dt;
                p[i].Z += v[i].Z * dt;
            }
        });
        benchmark::ClobberMemory();
    }
    SetEntityRate(state, kEntities);
}

// Registers four cases for one pattern. "HalfBlocks" gives BM_IterateFilteredHalfBlocks_Ecs/1M,
// its _Baseline twin, and the same pair under BM_IterateFilteredParallel, each of those run with 1
// and with 8 threads.
template <Pattern P>
void RegisterFiltered(const char* name) {
    const std::string base = std::string("BM_IterateFiltered") + name;
    benchmark::RegisterBenchmark((base + "_Ecs/1M").c_str(), FilteredEcs<P>)->UseRealTime();
    benchmark::RegisterBenchmark((base + "_Baseline/1M").c_str(), FilteredBaseline<P>)->UseRealTime();
    const std::string parallel = std::string("BM_IterateFilteredParallel") + name;
    benchmark::RegisterBenchmark((parallel + "_Ecs/1M").c_str(), FilteredParallelEcs<P>)
        ->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();
    benchmark::RegisterBenchmark((parallel + "_Baseline/1M").c_str(), FilteredParallelBaseline<P>)
        ->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();
}

// The initializer is what matters, not the value: it runs during static initialization, so the
// cases are known by the time main runs the benchmarks.
const bool registered = [] {
    benchmark::RegisterBenchmark("BM_Iterate_Ecs/1M", IterateEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Iterate_Baseline/1M", IterateBaseline)->UseRealTime();
    // Rates come from wall-clock time, because the main thread's CPU time would miss work done on
    // the other workers.
    benchmark::RegisterBenchmark("BM_IterateParallel_Ecs/1M", IterateParallelEcs)
        ->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();
    benchmark::RegisterBenchmark("BM_IterateParallel_Baseline/1M", IterateParallelBaseline)
        ->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();
    RegisterFiltered<Pattern::HalfBlocks>("HalfBlocks");
    RegisterFiltered<Pattern::LongRuns>("LongRuns");
    RegisterFiltered<Pattern::Alternate>("Alternate");
    return true;
}();

}  // namespace
}  // namespace Velmora::Bench

