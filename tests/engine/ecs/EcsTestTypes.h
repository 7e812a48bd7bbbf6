// Components shared by the entity-world tests. Each kind the world distinguishes has one small
// representative here, so that a test reads as "a value", "an enableable tag", "a buffer"...
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ecs/EntityManager.h"

namespace Velmora::Ecs::Test {

struct Position : IComponentData {
    float X = 0, Y = 0;
    Position() = default;
    Position(float x, float y) : X(x), Y(y) {}
};
struct Velocity : IComponentData { float X = 1; };
struct Marker : IComponentData {};  // plain tag
struct Health : IComponentData, IEnableableComponent {  // enableable value
    int Value = 0;
    Health() = default;
    explicit Health(int value) : Value(value) {}
};
struct Stunned : IComponentData, IEnableableComponent {};  // enableable tag

// Points at another entity; instantiation and command-buffer playback remap it.
struct Target : IComponentData {
    Entity Value;
    Target() = default;
    explicit Target(Entity value) : Value(value) {}
    void VisitEntities(auto&& visit) { visit(Value); }
};

struct Hit : IBufferElementData {
    static constexpr int InternalBufferCapacity = 4;
    int Amount = 0;
    Hit() = default;
    explicit Hit(int amount) : Amount(amount) {}
};
struct TargetElement : IBufferElementData {
    Entity Value;
    TargetElement() = default;
    explicit TargetElement(Entity value) : Value(value) {}
    void VisitEntities(auto&& visit) { visit(Value); }
};

struct LastWords : ICleanupComponentData {
    int Value = 0;
    LastWords() = default;
    explicit LastWords(int value) : Value(value) {}
};
struct Mourned : ICleanupComponentData {};  // cleanup tag
struct Obituary : ICleanupBufferElementData {
    int Line = 0;
    Obituary() = default;
    explicit Obituary(int line) : Line(line) {}
};

// A managed component that counts its live objects, so that a test can check that every
// construction (default, copy, move) is matched by one destruction.
struct Tracked : IManagedComponentData {
    static inline int Live = 0;
    std::string Text;

    Tracked() { ++Live; }
    explicit Tracked(std::string text) : Text(std::move(text)) { ++Live; }
    Tracked(const Tracked& other) : Text(other.Text) { ++Live; }
    Tracked(Tracked&& other) noexcept : Text(std::move(other.Text)) { ++Live; }
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) noexcept = default;
    ~Tracked() { --Live; }
};

inline std::vector<Entity> Sorted(std::vector<Entity> entities) {
    std::sort(entities.begin(), entities.end());
    return entities;
}

// The entities of every chunk of the entity's archetype, chunk by chunk.
inline std::vector<std::vector<Entity>> ChunkContents(const EntityManager& manager, Entity any) {
    std::vector<std::vector<Entity>> chunks;
    for (const Chunk* chunk : manager.ArchetypeOf(any)->Chunks())
        chunks.emplace_back(chunk->Entities(), chunk->Entities() + chunk->Count);
    return chunks;
}

}  // namespace Velmora::Ecs::Test
