// Structural changes on 1M entities: create with two components (in one batch call, and one call
// per entity), destroy, and add then remove a third component. Each timed iteration starts from a freshly built world; building and tearing it
// down is left out of the timing.
//
// The add/remove baseline keeps the two archetypes as two sets of vectors plus a location per
// entity, and moves one entity at a time with swap-and-pop, the way the entity world does.
#include <memory>

#include "EcsBenchSupport.h"

namespace Velmora::Bench {
namespace {

const TypeIndex* BodyTypes() {
    static const TypeIndex types[] = {TypeOf<BenchPosition>(), TypeOf<BenchVelocity>()};
    return types;
}
std::span<const TypeIndex> BodyTypeSpan() { return {BodyTypes(), 2}; }

// --- Create ---------------------------------------------------------------------------------------

void CreateEcs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<EntityManager>();
        state.ResumeTiming();
        manager->CreateEntities(BodyTypeSpan(), kEntities);
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

// One CreateEntity call per entity, as gameplay code makes them.
void CreateOneEcs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<EntityManager>();
        state.ResumeTiming();
        for (int i = 0; i < kEntities; ++i) benchmark::DoNotOptimize(manager->CreateEntity(BodyTypeSpan()));
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

void CreateBaseline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto positions = std::make_unique<std::vector<BenchPosition>>();
        auto velocities = std::make_unique<std::vector<BenchVelocity>>();
        state.ResumeTiming();
        for (int i = 0; i < kEntities; ++i) {
            positions->push_back({});
            velocities->push_back({});
        }
        benchmark::DoNotOptimize(positions->data());
        benchmark::DoNotOptimize(velocities->data());
        state.PauseTiming();
        positions.reset();
        velocities.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

// --- Destroy --------------------------------------------------------------------------------------

void DestroyEcs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<EntityManager>();
        std::vector<Entity> entities;
        manager->CreateEntities(BodyTypeSpan(), kEntities, &entities);
        state.ResumeTiming();
        manager->DestroyEntities(entities);
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

void DestroyBaseline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<BenchPosition> positions(kEntities);
        std::vector<BenchVelocity> velocities(kEntities);
        state.ResumeTiming();
        for (int i = 0; i < kEntities; ++i) {
            positions.pop_back();
            velocities.pop_back();
            benchmark::DoNotOptimize(positions.size());
        }
        state.PauseTiming();
        positions = {};
        velocities = {};
        state.ResumeTiming();
    }
    SetEntityRate(state, kEntities);
}

// --- Add and remove a component -------------------------------------------------------------------

void AddRemoveEcs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<EntityManager>();
        std::vector<Entity> entities;
        manager->CreateEntities(BodyTypeSpan(), kEntities, &entities);
        state.ResumeTiming();
        for (Entity e : entities) manager->AddComponent<BenchExtra>(e);
        for (Entity e : entities) manager->RemoveComponent<BenchExtra>(e);
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, 2 * int64_t(kEntities));
}

// Two archetypes by hand: {Position, Velocity} and {Position, Velocity, Extra}.
struct PlainArchetypes {
    struct Set {
        std::vector<BenchPosition> Positions;
        std::vector<BenchVelocity> Velocities;
        std::vector<BenchExtra> Extras;  // used by the second set only
        std::vector<int32_t> Ids;
    };
    struct Location {
        int32_t SetIndex;
        int32_t Row;
    };
    Set Sets[2];
    std::vector<Location> Locations;

    explicit PlainArchetypes(int count) : Locations(size_t(count)) {
        Set& base = Sets[0];
        base.Positions.resize(size_t(count));
        base.Velocities.resize(size_t(count));
        base.Ids.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            base.Ids[size_t(i)] = i;
            Locations[size_t(i)] = {0, i};
        }
    }

    // Moves the entity into the other set, filling its old row with the last row of its set.
    void Move(int32_t id, bool withExtra) {
        const Location from = Locations[size_t(id)];
        Set& src = Sets[from.SetIndex];
        Set& dst = Sets[1 - from.SetIndex];
        const size_t row = size_t(from.Row);
        dst.Positions.push_back(src.Positions[row]);
        dst.Velocities.push_back(src.Velocities[row]);
        if (withExtra) dst.Extras.push_back({});
        dst.Ids.push_back(id);
        Locations[size_t(id)] = {1 - from.SetIndex, int32_t(dst.Ids.size() - 1)};

        const size_t last = src.Ids.size() - 1;
        if (row != last) {
            src.Positions[row] = src.Positions[last];
            src.Velocities[row] = src.Velocities[last];
            if (!withExtra) src.Extras[row] = src.Extras[last];
            src.Ids[row] = src.Ids[last];
            Locations[size_t(src.Ids[row])].Row = from.Row;
        }
        src.Positions.pop_back();
        src.Velocities.pop_back();
        if (!withExtra) src.Extras.pop_back();
        src.Ids.pop_back();
    }
};

void AddRemoveBaseline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<PlainArchetypes>(kEntities);
        state.ResumeTiming();
        for (int32_t id = 0; id < kEntities; ++id) world->Move(id, true);
        for (int32_t id = 0; id < kEntities; ++id) world->Move(id, false);
        benchmark::DoNotOptimize(world->Sets[0].Positions.data());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, 2 * int64_t(kEntities));
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_Create_Ecs/1M", CreateEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Create_Baseline/1M", CreateBaseline)->UseRealTime();
    benchmark::RegisterBenchmark("BM_CreateOne_Ecs/1M", CreateOneEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Destroy_Ecs/1M", DestroyEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Destroy_Baseline/1M", DestroyBaseline)->UseRealTime();
    benchmark::RegisterBenchmark("BM_AddRemove_Ecs/1M", AddRemoveEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_AddRemove_Baseline/1M", AddRemoveBaseline)->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace Velmora::Bench
