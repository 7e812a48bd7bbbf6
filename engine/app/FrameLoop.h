// One frame of the game, in this order:
//   1. input and interface events            (hooks: Input)
//   2. entity world: initialization group
//   3. scene physics steps, each followed by the scripts' fixed updates (0..n per frame)
//   4. scripts' updates, then task resumptions and tweens   (hooks: AfterUpdate)
//   5. entity world: simulation group (its fixed-step group runs 0..n steps first)
//   6. scripts' late updates
//   7. entity world: presentation group
//   8. render (hooks: Render), deferred destroys, and the frame limiter (in Run)
// Scene loads requested during a frame happen at the start of the next one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::App {

class FrameLoop {
public:
    using Hook = std::function<void(const Scenes::SceneTime&)>;

    FrameLoop(Ecs::World& world, Scenes::SceneRuntime& scenes) : _world(world), _scenes(scenes) {}

    void OnInput(Hook hook) { _input.push_back(std::move(hook)); }
    // Scene physics: called once per fixed step, before the scripts' fixed updates of that step.
    void OnPhysicsStep(Hook hook) { _physics.push_back(std::move(hook)); }
    void OnAfterUpdate(Hook hook) { _afterUpdate.push_back(std::move(hook)); }
    void OnRender(Hook hook) { _render.push_back(std::move(hook)); }

    // Runs one frame that lasted `delta` real seconds.
    void RunFrame(float delta);

    // Runs frames until `frames` have run (when given) or `keepRunning` returns false, at the
    // application's target frame rate, read before every frame so that a script's change holds
    // from the next one. Headless frames take exactly 1/rate each and never sleep; otherwise real
    // time is measured and the loop sleeps to hold the rate.
    void Run(const Application& application, bool headless, std::optional<int> frames, const std::function<bool()>& keepRunning);

    int MaxFixedStepsPerFrame = 4;
    int64_t FramesRun() const { return _framesRun; }

private:
    Ecs::World& _world;
    Scenes::SceneRuntime& _scenes;
    std::vector<Hook> _input, _physics, _afterUpdate, _render;
    double _fixedAccumulator = 0;
    int64_t _framesRun = 0;
};

}  // namespace Velmora::App
