#include "engine/ecs/EntityCommandBuffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"

namespace Velmora::Ecs {

namespace {

struct Header {
    uint32_t Size;
    EntityCommandBuffer::Command Kind;
    uint8_t Flag;
    uint16_t Unused;
    TypeIndex Type;
    Entity Target;
    int32_t Count;        // elements in the payload (types or buffer elements)
    int32_t Placeholder;  // for creation commands: the placeholder's number in its chain
};
constexpr uint32_t HeaderSize = 32;
static_assert(sizeof(Header) <= HeaderSize);

uint32_t RecordSize(uint32_t payload) { return (HeaderSize + payload + 15u) & ~15u; }

std::atomic<uint64_t> nextBufferId{1};

struct ThreadCache {
    uint64_t Owner = 0;
    void* Chain = nullptr;
};
thread_local ThreadCache threadCache;

}  // namespace

struct EntityCommandBuffer::Chain {
    struct Run {
        int Key;
        uint64_t Sequence;  // when the run began, among the runs of every chain
        uint64_t Writer;    // the writer copy that recorded it (0: direct recording)
        uint32_t Begin;
        uint32_t End;
    };
    int Id = 0;
    std::thread::id Thread;
    std::vector<std::byte> Bytes;
    std::vector<Run> Runs;
    int32_t Placeholders = 0;
    int Count = 0;
    std::vector<std::unique_ptr<ManagedPayload>> Managed;
};

const char* EntityCommandBuffer::CommandName(Command command) {
    switch (command) {
        case Command::CreateEntity: return "CreateEntity";
        case Command::Instantiate: return "Instantiate";
        case Command::DestroyEntity: return "DestroyEntity";
        case Command::AddComponent: return "AddComponent";
        case Command::SetComponent: return "SetComponent";
        case Command::RemoveComponent: return "RemoveComponent";
        case Command::SetEnabled: return "SetComponentEnabled";
        case Command::AddBuffer: return "AddBuffer";
        case Command::SetBuffer: return "SetBuffer";
        case Command::AppendToBuffer: return "AppendToBuffer";
        case Command::AddManaged: return "AddComponentObject";
    }
    return "?";
}

EntityCommandBuffer::EntityCommandBuffer() : _id(nextBufferId.fetch_add(1)) {
    _chains.push_back(std::make_unique<Chain>());
}

EntityCommandBuffer::~EntityCommandBuffer() = default;

EntityCommandBuffer::Chain& EntityCommandBuffer::MainChain() { return *_chains.front(); }

EntityCommandBuffer::Chain& EntityCommandBuffer::ThreadChain() {
    if (threadCache.Owner == _id) return *static_cast<Chain*>(threadCache.Chain);
    std::lock_guard lock(_mutex);
    const std::thread::id self = std::this_thread::get_id();
    Chain* found = nullptr;
    for (size_t i = 1; i < _chains.size(); ++i)
        if (_chains[i]->Thread == self) found = _chains[i].get();
    if (!found) {
        auto chain = std::make_unique<Chain>();
        chain->Id = int(_chains.size());
        chain->Thread = self;
        found = chain.get();
        _chains.push_back(std::move(chain));
    }
    threadCache = {_id, found};
    return *found;
}

void EntityCommandBuffer::CheckRecording() const {
    if (_playedBack) throw EcsError("EntityCommandBuffer: recording into a buffer that has already played back");
}

void EntityCommandBuffer::Record(Chain& chain, int key, uint64_t writer, Command command, TypeIndex type, Entity entity,
                                 const void* payload, uint32_t payloadSize, int32_t count, uint8_t flag) {
    CheckRecording();
    const uint32_t begin = uint32_t(chain.Bytes.size());
    const uint32_t size = RecordSize(payloadSize);
    // A run is one writer copy's unbroken stretch of one key on one thread; runs of equal keys play
    // in the order they began.
    if (chain.Runs.empty() || chain.Runs.back().Key != key || chain.Runs.back().Writer != writer)
        chain.Runs.push_back({key, _nextRun.fetch_add(1, std::memory_order_relaxed), writer, begin, begin});
    chain.Bytes.resize(begin + size);
    Header header{size, command, flag, 0, type, entity, count, 0};
    std::memcpy(chain.Bytes.data() + begin, &header, sizeof(header));
    if (payloadSize > 0) std::memcpy(chain.Bytes.data() + begin + HeaderSize, payload, payloadSize);
    chain.Runs.back().End = begin + size;
    ++chain.Count;
}

Entity EntityCommandBuffer::RecordCreate(Chain& chain, int key, uint64_t writer, std::span<const TypeIndex> types) {
    const int32_t number = chain.Placeholders++;
    Record(chain, key, writer, Command::CreateEntity, 0, Entity::Null(), types.data(), uint32_t(types.size_bytes()),
           int32_t(types.size()));
    reinterpret_cast<Header*>(chain.Bytes.data() + chain.Runs.back().End - RecordSize(uint32_t(types.size_bytes())))->Placeholder = number;
    return Entity{-(number + 1), chain.Id + 1};
}

Entity EntityCommandBuffer::RecordInstantiate(Chain& chain, int key, uint64_t writer, Entity source) {
    const int32_t number = chain.Placeholders++;
    Record(chain, key, writer, Command::Instantiate, 0, source, nullptr, 0, 0);
    reinterpret_cast<Header*>(chain.Bytes.data() + chain.Runs.back().End - RecordSize(0))->Placeholder = number;
    return Entity{-(number + 1), chain.Id + 1};
}

void EntityCommandBuffer::RecordManagedPayload(Chain& chain, int key, uint64_t writer, Entity entity, TypeIndex type,
                                               std::unique_ptr<ManagedPayload> payload) {
    const int32_t index = int32_t(chain.Managed.size());
    chain.Managed.push_back(std::move(payload));
    Record(chain, key, writer, Command::AddManaged, type, entity, nullptr, 0, index);
}

bool EntityCommandBuffer::IsEmpty() const { return CommandCount() == 0; }

int EntityCommandBuffer::CommandCount() const {
    int count = 0;
    for (const auto& chain : _chains) count += chain->Count;
    return count;
}

namespace {

struct Playback {
    EntityManager& Manager;
    std::vector<std::vector<Entity>> Created;  // per chain, by placeholder number
    // Everything this playback destroyed, linked members included: destroying one of them again is
    // what happens when a group's root and a member are marked in the same frame, and is no fault.
    std::unordered_set<Entity> Destroyed;

    [[noreturn]] static void Fail(EntityCommandBuffer::Command command, Entity entity, TypeIndex type,
                                  const std::string& reason) {
        std::string message = std::string("EntityCommandBuffer playback: ") + EntityCommandBuffer::CommandName(command) +
                              " on " + entity.ToString() + " failed: " + reason;
        if (type >= 0) message += " (component " + TypeManager::GetInfo(type).Name + ")";
        throw EcsError(message);
    }

    Entity Resolve(Entity e) const {
        if (!e.IsPlaceholder()) return e;
        const size_t chain = size_t(e.Version - 1);
        const size_t number = size_t(-e.Index - 1);
        if (chain >= Created.size() || number >= Created[chain].size()) return e;
        const Entity real = Created[chain][number];
        return real.IsNull() ? e : real;
    }

    EntityRemap Remap() const {
        return EntityRemap{[](const void* context, Entity e) { return static_cast<const Playback*>(context)->Resolve(e); },
                           this};
    }

    Entity Target(const Header& h, TypeIndex type) const {
        const Entity entity = Resolve(h.Target);
        if (entity.IsPlaceholder()) Fail(h.Kind, h.Target, type, "the entity is created by a later command, or its creation failed");
        if (!Manager.Exists(entity)) Fail(h.Kind, entity, type, "the entity does not exist");
        return entity;
    }

    void* Existing(const Header& h, Entity entity) const {
        if (!Manager.HasComponent(entity, h.Type)) Fail(h.Kind, entity, h.Type, "the entity has no such component");
        return Manager.TryComponentPtr(entity, h.Type);
    }

    void WriteValue(void* target, const Header& h, const std::byte* payload) const {
        const TypeInfo& info = TypeManager::GetInfo(h.Type);
        if (!target || info.IsTag()) return;
        std::memcpy(target, payload, info.Size);
        if (info.RemapEntities) info.RemapEntities(target, Remap());
    }

    void WriteElements(void* target, const Header& h, const std::byte* payload, bool append) const {
        const TypeInfo& info = TypeManager::GetInfo(h.Type);
        auto* buffer = static_cast<BufferHeader*>(target);
        if (!append) buffer->Length = 0;
        buffer->Reserve(buffer->Length + h.Count, info.ElementSize);
        if (h.Count > 0) std::memcpy(buffer->Data() + size_t(buffer->Length) * info.ElementSize, payload, size_t(h.Count) * info.ElementSize);
        buffer->Length += h.Count;
        if (info.RemapEntities) info.RemapEntities(buffer, Remap());
    }

    void Destroy(const Header& h) {
        const Entity entity = Resolve(h.Target);
        if (Destroyed.contains(entity) && !Manager.Exists(entity)) return;
        const Entity target = Target(h, -1);
        Destroyed.insert(target);
        if (Manager.HasComponent<LinkedEntityGroup>(target))
            for (const LinkedEntityGroup& link : Manager.GetBuffer<LinkedEntityGroup>(target)) Destroyed.insert(link.Value);
        Manager.DestroyEntity(target);
    }

    void Execute(const Header& h, const std::byte* payload, int chainId, EntityCommandBuffer::ManagedPayload* const* managed) {
        using C = EntityCommandBuffer::Command;
        switch (h.Kind) {
            case C::CreateEntity: {
                std::vector<TypeIndex> types(size_t(h.Count));
                if (h.Count > 0) std::memcpy(types.data(), payload, types.size() * sizeof(TypeIndex));
                Created[size_t(chainId)][size_t(h.Placeholder)] = Manager.CreateEntity(types);
                break;
            }
            case C::Instantiate: {
                const Entity source = Target(h, -1);
                Created[size_t(chainId)][size_t(h.Placeholder)] = Manager.Instantiate(source);
                break;
            }
            case C::DestroyEntity: Destroy(h); break;
            case C::AddComponent: {
                const Entity e = Target(h, h.Type);
                Manager.AddComponent(e, h.Type);
                WriteValue(Manager.TryComponentPtr(e, h.Type), h, payload);
                break;
            }
            case C::SetComponent: {
                const Entity e = Target(h, h.Type);
                WriteValue(Existing(h, e), h, payload);
                break;
            }
            case C::RemoveComponent: Manager.RemoveComponent(Target(h, h.Type), h.Type); break;
            case C::SetEnabled: {
                const Entity e = Target(h, h.Type);
                Existing(h, e);
                if (!TypeManager::GetInfo(h.Type).IsEnableable) Fail(h.Kind, e, h.Type, "the component is not enableable");
                Manager.SetComponentEnabled(e, h.Type, h.Flag != 0);
                break;
            }
            case C::AddBuffer: {
                const Entity e = Target(h, h.Type);
                Manager.AddComponent(e, h.Type);
                WriteElements(Manager.TryComponentPtr(e, h.Type), h, payload, false);
                break;
            }
            case C::SetBuffer: {
                const Entity e = Target(h, h.Type);
                WriteElements(Existing(h, e), h, payload, false);
                break;
            }
            case C::AppendToBuffer: {
                const Entity e = Target(h, h.Type);
                WriteElements(Existing(h, e), h, payload, true);
                break;
            }
            case C::AddManaged: {
                const Entity e = Target(h, h.Type);
                managed[h.Count]->Apply(Manager, e);
                const TypeInfo& info = TypeManager::GetInfo(h.Type);
                if (void* value = Manager.TryComponentPtr(e, h.Type); value && info.RemapEntities)
                    info.RemapEntities(value, Remap());
                break;
            }
        }
    }
};

}  // namespace

int EntityCommandBuffer::Playback(EntityManager& manager) {
    if (_playedBack) throw EcsError("EntityCommandBuffer: a buffer plays back only once");
    _playedBack = true;

    struct RunRef {
        int Key;
        int Chain;
        Chain::Run Run;
    };
    std::vector<RunRef> runs;
    for (const auto& chain : _chains)
        for (const Chain::Run& run : chain->Runs) runs.push_back({run.Key, chain->Id, run});
    // Runs of one key are stamped in recording order, whichever threads recorded them (see Record).
    std::sort(runs.begin(), runs.end(), [](const RunRef& a, const RunRef& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Run.Sequence < b.Run.Sequence;
    });

    struct Playback state{manager, {}, {}};
    state.Created.resize(_chains.size());
    std::vector<std::vector<ManagedPayload*>> managed(_chains.size());
    for (const auto& chain : _chains) {
        state.Created[size_t(chain->Id)].assign(size_t(chain->Placeholders), Entity::Null());
        for (const auto& payload : chain->Managed) managed[size_t(chain->Id)].push_back(payload.get());
    }

    // One command that cannot apply must not cost the others: it is logged and playback goes on.
    int failures = 0;
    for (const RunRef& ref : runs) {
        const std::byte* bytes = _chains[size_t(ref.Chain)]->Bytes.data();
        for (uint32_t offset = ref.Run.Begin; offset < ref.Run.End;) {
            Header header;
            std::memcpy(&header, bytes + offset, sizeof(header));
            try {
                state.Execute(header, bytes + offset + HeaderSize, ref.Chain, managed[size_t(ref.Chain)].data());
            } catch (const EcsError& error) {
                ++failures;
                Log::Error("{}", error.what());
            }
            offset += header.Size;
        }
    }
    return failures;
}

}  // namespace Velmora::Ecs
