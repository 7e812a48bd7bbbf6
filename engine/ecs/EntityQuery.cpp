/*
 * Answers emptiness, counting, listing and singleton requests by walking the query's matched
 * archetypes and their chunks. Where enabled bits matter, a mask computed per chunk picks the
 * entities; chunk counts and the filter-free emptiness test skip it. The query methods read
 * through _data, so a default-constructed query must not call them.
 */
#include "engine/ecs/EntityManager.h"

namespace Velmora::Ecs {

bool EntityQuery::IsEmpty() const {
    for (const MatchedArchetype& match : _data->Matches)
        for (Chunk* chunk : match.Arch->Chunks())
            if (!match.Mask(*chunk).IsEmpty()) return false;
    return true;
}

bool EntityQuery::IsEmptyIgnoreFilter() const {
    for (const MatchedArchetype& match : _data->Matches)
        if (match.Arch->EntityCount() > 0) return false;
    return true;
}

int EntityQuery::CalculateEntityCount() const {
    int count = 0;
    for (const MatchedArchetype& match : _data->Matches) {
        // With no filter needed, the archetype's entity count is already the answer and no chunk
        // is visited.
        if (!match.NeedsFilter) {
            count += match.Arch->EntityCount();
            continue;
        }
        for (Chunk* chunk : match.Arch->Chunks()) count += match.Mask(*chunk).Count();
    }
    return count;
}

int EntityQuery::CalculateChunkCount() const {
    int count = 0;
    // Chunks whose mask selects nothing count too, so this can exceed zero while IsEmpty is true.
    for (const MatchedArchetype& match : _data->Matches) count += int(match.Arch->Chunks().size());
    return count;
}

std::vector<Entity> EntityQuery::ToEntityArray() const {
    std::vector<Entity> entities;
    entities.reserve(size_t(CalculateEntityCount()));
    ForEach([&](Entity e) { entities.push_back(e); });
    return entities;
}

Entity EntityQuery::GetSingletonEntity() const {
    Entity found = Entity::Null();
    int count = 0;
    for (const MatchedArchetype& match : _data->Matches) {
        for (Chunk* chunk : match.Arch->Chunks()) {
            match.Mask(*chunk).ForEachSet([&](int i) {
                // Counting continues past the first match so the error reports the full total:
                // three matches throw with 3.
                if (count++ == 0) found = chunk->Entities()[i];
            });
        }
    }
    if (count != 1) {
        const std::string name = _data->Desc.All.empty() ? std::string("query")
                                                         : TypeManager::GetInfo(_data->Desc.All.front()).Name;
        throw EcsError("singleton " + name + ": expected exactly one entity, found " + std::to_string(count));
    }
    return found;
}

std::vector<EntityQuery::ChunkRef> EntityQuery::GatherChunks() const {
    std::vector<ChunkRef> chunks;
    chunks.reserve(size_t(CalculateChunkCount()));
    // Each ref points into Matches, so it must not outlive a reallocation of that list.
    for (const MatchedArchetype& match : _data->Matches)
        for (Chunk* chunk : match.Arch->Chunks()) chunks.push_back({&match, chunk});
    return chunks;
}

EntityQuery QueryBuilder::Build() const { return _manager->CreateEntityQuery(_desc); }

}  // namespace Velmora::Ecs
