/*
 * Keeps particles as parallel arrays in which one index means the same particle everywhere.
 * Adding, removing and clearing therefore touch all five arrays together, and Step runs over them
 * in separate passes.
 */
#include "engine/fx/ParticleBuffer.h"

namespace Velmora::Fx {

void ParticleBuffer::Add(const float3& position, const float3& velocity, float lifetime, float size) {
    Positions.push_back(position);
    Velocities.push_back(velocity);
    Ages.push_back(0.0f);
    Lifetimes.push_back(lifetime);
    Sizes.push_back(size);
}

void ParticleBuffer::Clear() {
    Positions.clear();
    Velocities.clear();
    Ages.clear();
    Lifetimes.clear();
    Sizes.clear();
}

void ParticleBuffer::Reserve(size_t count) {
    Positions.reserve(count);
    Velocities.reserve(count);
    Ages.reserve(count);
    Lifetimes.reserve(count);
    Sizes.reserve(count);
}

// The index must be below Count(), so the buffer must not be empty. Removal changes the particle
// order; removing the last particle just copies it onto itself before the pop.
void ParticleBuffer::RemoveAt(size_t index) {
    const size_t last = Count() - 1;
    Positions[index] = Positions[last];
    Velocities[index] = Velocities[last];
    Ages[index] = Ages[last];
    Lifetimes[index] = Lifetimes[last];
    Sizes[index] = Sizes[last];
    Positions.pop_back();
    Velocities.pop_back();
    Ages.pop_back();
    Lifetimes.pop_back();
    Sizes.pop_back();
}

void ParticleBuffer::Step(float deltaTime, const float3& acceleration) {
    const size_t count = Count();
    float* ages = Ages.data();
    for (size_t i = 0; i < count; ++i) ages[i] += deltaTime;
    // The particle moved into a freed slot has been aged already, so it is only checked again.
    for (size_t i = 0; i < Count();) {
        if (Ages[i] >= Lifetimes[i]) RemoveAt(i);
        else ++i;
    }
    // Counted again after the removals, so the passes below cover only survivors.
    const size_t alive = Count();
    float3* velocities = Velocities.data();
    float3* positions = Positions.data();
    const float3 dv = acceleration * deltaTime;
    for (size_t i = 0; i < alive; ++i) velocities[i] += dv;
    // Uses the updated velocity: from rest, an acceleration of -10 over 0.1 s gives velocity -1
    // and a move of -0.1.
    for (size_t i = 0; i < alive; ++i) positions[i] += velocities[i] * deltaTime;
}

}  // namespace Velmora::Fx
