// The scene side at large counts: building, starting and unloading a scene of N objects with one
// component each, and enabling then disabling N audio sources. Both must grow linearly with N
// (pools of effect objects bring thousands of scene objects); compare the per-item times of the
// two sizes. Manual time covers only the part named.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Bench {

namespace {

class Idle final : public Scenes::Component {};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Load: the builder makes the objects and the load starts them. Unload: every object disabled,
// destroyed and freed.
void BM_SceneLoadUnload(benchmark::State& state) {
    const int count = int(state.range(0));
    const bool timeUnload = state.range(1) != 0;
    for (auto _ : state) {
        Scenes::SceneRuntime runtime;
        runtime.SetSceneBuilder([count](Scenes::SceneRuntime& rt, Scenes::Scene& scene) {
            for (int i = 0; i < count; ++i) rt.CreateObject(scene, "Object").AddComponent<Idle>();
        });
        auto start = std::chrono::steady_clock::now();
        Scenes::Scene& scene = runtime.LoadScene("Bench");
        const double load = Seconds(start);
        start = std::chrono::steady_clock::now();
        runtime.UnloadScene(scene);
        state.SetIterationTime(timeUnload ? Seconds(start) : load);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneLoadUnload)
    ->ArgNames({"objects", "unload"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every source enabled (with nothing to play), then every one disabled.
void BM_AudioSourcesEnableDisable(benchmark::State& state) {
    const int count = int(state.range(0));
    Audio::AudioEngine engine(std::make_unique<Audio::SilentBackend>());
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Bench");
    std::vector<Audio::AudioSource*> sources;
    for (int i = 0; i < count; ++i) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, "Source");
        Audio::AudioSource& source = object.AddComponent<Audio::AudioSource>();
        source.SetEnabled(false);
        runtime.Activate(object);
        sources.push_back(&source);
    }
    for (auto _ : state) {
        for (Audio::AudioSource* source : sources) source->SetEnabled(true);
        for (Audio::AudioSource* source : sources) source->SetEnabled(false);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AudioSourcesEnableDisable)->ArgName("sources")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Velmora::Bench
