// The live particles of one emitter, one array per quantity, so that the per-frame passes stream
// through memory and the compiler can vectorise them. A dying particle's slot takes the last
// particle, so the arrays stay dense and nothing else moves.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Fx {

struct ParticleBuffer {
    std::vector<float3> Positions;
    std::vector<float3> Velocities;
    std::vector<float> Ages;       // seconds since birth
    std::vector<float> Lifetimes;  // seconds; a particle dies once its age reaches it
    std::vector<float> Sizes;      // start size, before the size-over-life curve

    size_t Count() const { return Ages.size(); }

    void Add(const float3& position, const float3& velocity, float lifetime, float size);
    void Clear();
    void Reserve(size_t count);

    // Ages every particle by `deltaTime`, drops those whose age reaches their lifetime, then
    // accelerates and moves the rest (velocity first, so gravity acts within the step).
    void Step(float deltaTime, const float3& acceleration);

private:
    void RemoveAt(size_t index);
};

}  // namespace Velmora::Fx
