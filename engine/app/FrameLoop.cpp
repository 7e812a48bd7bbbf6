/*
 * Takes one frame through the hooks, the scene scripts and the entity world, and repeats it at the
 * application's rate. Scaled frame time goes into an accumulator that pays for fixed steps, and a
 * remainder shorter than one step carries over to later frames. Run supplies each delta: the
 * nominal length when headless, otherwise the time measured across the previous frame and its
 * sleep.
 */
#include "engine/app/FrameLoop.h"

#include <chrono>
#include <thread>

namespace Velmora::App {

void FrameLoop::RunFrame(float delta) {
    _scenes.BeginFrame(delta);
    const Scenes::SceneTime& time = _scenes.Time();
    _world.SetTime(time.Time, time.DeltaTime);

    for (const Hook& hook : _input) hook(time);
    _world.UpdateInitialization();

    _fixedAccumulator += time.DeltaTime;
    int steps = 0;
    // With a limit of 4, a fixed step of 0.25 and an empty accumulator, a delta of 1.5 runs four
    // steps and the 0.5 left is dropped; a delta of 1.125 leaves 0.125, under a step, which is
    // kept.
    while (_fixedAccumulator >= time.FixedDeltaTime && steps < MaxFixedStepsPerFrame) {
        _fixedAccumulator -= time.FixedDeltaTime;
        ++steps;
        for (const Hook& hook : _physics) hook(time);
        _scenes.FixedUpdate();
    }
    // A long stall must not turn into a burst of catch-up steps later.
    if (steps == MaxFixedStepsPerFrame && _fixedAccumulator >= time.FixedDeltaTime) _fixedAccumulator = 0;

    _scenes.Update();
    for (const Hook& hook : _afterUpdate) hook(time);
    _world.UpdateSimulation();
    _scenes.LateUpdate();
    _world.UpdatePresentation();
    for (const Hook& hook : _render) hook(time);
    _scenes.EndOfFrame();
    ++_framesRun;
}

void FrameLoop::Run(const Application& application, bool headless, std::optional<int> frames, const std::function<bool()>& keepRunning) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Nothing has been measured before the first frame, so it gets the nominal length.
    float delta = 1.0f / float(application.TargetFrameRate());
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        if (keepRunning && !keepRunning()) break;
        const auto frameBudget = std::chrono::duration<double>(1.0 / application.TargetFrameRate());
        if (headless) delta = float(frameBudget.count());
        const auto start = Clock::now();
        RunFrame(delta);
        if (headless) continue;
        const auto elapsed = Clock::now() - start;
        if (elapsed < frameBudget) std::this_thread::sleep_for(frameBudget - elapsed);
        const auto now = Clock::now();
        delta = float(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace Velmora::App
