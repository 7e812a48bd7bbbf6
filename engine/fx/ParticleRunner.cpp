/*
 * Steps and gathers the particles of one scene runtime by walking the emitter list that
 * ParticleEmitter shares between runtimes and skipping the emitters of others. Update moves the
 * particles and then fires stop actions, while Collect and ParticleCount only read, so Update goes
 * first in a frame.
 */
#include "engine/fx/ParticleRunner.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Fx {

namespace {

ParticleRunner*& CurrentRunner() {
    static ParticleRunner* current = nullptr;
    return current;
}

}  // namespace

ParticleRunner::ParticleRunner(Scenes::SceneRuntime& runtime) : _runtime(runtime) {
    CurrentRunner() = this;
}

ParticleRunner::~ParticleRunner() {
    // A newer runner may already have taken the slot; clearing it without this test would make
    // Current return null while that runner is alive.
    if (CurrentRunner() == this) CurrentRunner() = nullptr;
}

ParticleRunner* ParticleRunner::Current() { return CurrentRunner(); }

void ParticleRunner::Update(const Scenes::SceneTime& time) {
    std::vector<Scenes::Handle<ParticleEmitter>> ended;
    for (ParticleEmitter* emitter : ParticleEmitter::EnabledEmitters()) {
        if (&emitter->Runtime() != &_runtime) continue;
        if (emitter->Simulate(time.DeltaTime, Gravity)) ended.emplace_back(emitter);
    }
    // An earlier action may have disabled or destroyed the object of a later one.
    for (const auto& handle : ended)
        if (ParticleEmitter* emitter = handle.Get()) emitter->RunStopAction();
}

void ParticleRunner::Collect(std::vector<Render::Billboard>& out) const {
    // Clearing keeps the vector's capacity, so a caller that passes the same one every frame
    // seldom allocates.
    out.clear();
    for (const ParticleEmitter* emitter : ParticleEmitter::EnabledEmitters())
        if (&emitter->Runtime() == &_runtime) emitter->AppendBillboards(out);
}

int ParticleRunner::ParticleCount() const {
    int count = 0;
    for (const ParticleEmitter* emitter : ParticleEmitter::EnabledEmitters())
        if (&emitter->Runtime() == &_runtime) count += emitter->ParticleCount();
    return count;
}

}  // namespace Velmora::Fx
