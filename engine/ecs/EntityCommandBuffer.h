// Records structural and enable changes to apply later, on the main thread, with Playback.
//
// Commands recorded directly play back first, in recording order. Commands recorded through a
// ParallelWriter carry a sort key (by convention the chunk index in the query that produced them)
// and play back ordered by key, then by recording order, also between threads (two jobs over the
// same chunks play in job order) — so the result does not depend on how chunks were spread over
// threads. CreateEntity and Instantiate return placeholders that later commands of the same buffer
// (and entity fields in their values, managed ones included) may use; playback replaces them with
// the real entities. A command whose entity or component is missing is logged as an error naming
// the command, the entity and the component, and the rest of the buffer still plays; destroying an
// entity this playback already destroyed (a linked member whose root went first) does nothing.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/ecs/EntityManager.h"

namespace Velmora::Ecs {

class EntityCommandBuffer {
public:
    enum class Command : uint8_t {
        CreateEntity,
        Instantiate,
        DestroyEntity,
        AddComponent,
        SetComponent,
        RemoveComponent,
        SetEnabled,
        AddBuffer,
        SetBuffer,
        AppendToBuffer,
        AddManaged,
    };
    static const char* CommandName(Command command);

    class ParallelWriter;
    struct ManagedPayload;
    // How records are stored (for the implementation; not for recording code).
    struct Chain;
    struct RecordHeader;

    EntityCommandBuffer();
    ~EntityCommandBuffer();
    EntityCommandBuffer(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer& operator=(const EntityCommandBuffer&) = delete;

    Entity CreateEntity(std::span<const TypeIndex> types = {}) { return RecordCreate(MainChain(), MainKey, 0, types); }
    Entity Instantiate(Entity source) { return RecordInstantiate(MainChain(), MainKey, 0, source); }
    void DestroyEntity(Entity entity) { Record(MainChain(), MainKey, 0, Command::DestroyEntity, 0, entity, nullptr, 0, 0); }
    template <ValueComponent T>
    void AddComponent(Entity entity, const T& value = {}) { RecordValue(MainChain(), MainKey, 0, Command::AddComponent, entity, value); }
    template <ValueComponent T>
    void SetComponent(Entity entity, const T& value) { RecordValue(MainChain(), MainKey, 0, Command::SetComponent, entity, value); }
    template <Component T>
    void RemoveComponent(Entity entity) { Record(MainChain(), MainKey, 0, Command::RemoveComponent, TypeOf<T>(), entity, nullptr, 0, 0); }
    template <Enableable T>
    void SetComponentEnabled(Entity entity, bool enabled) { RecordEnabled(MainChain(), MainKey, 0, entity, TypeOf<T>(), enabled); }
    // Adds the buffer (emptying it when present) filled with `elements`.
    template <BufferElement T>
    void AddBuffer(Entity entity, std::span<const T> elements = {}) { RecordElements(MainChain(), MainKey, 0, Command::AddBuffer, entity, elements); }
    template <BufferElement T>
    void SetBuffer(Entity entity, std::span<const T> elements) { RecordElements(MainChain(), MainKey, 0, Command::SetBuffer, entity, elements); }
    template <BufferElement T>
    void AppendToBuffer(Entity entity, const T& element) { RecordElements(MainChain(), MainKey, 0, Command::AppendToBuffer, entity, std::span<const T>(&element, 1)); }
    template <ManagedComponent T>
    void AddComponentObject(Entity entity, T value) { RecordManaged(MainChain(), MainKey, 0, entity, std::move(value)); }

    ParallelWriter AsParallelWriter();

    // Applies every command to the manager; a buffer plays back once. Returns how many commands
    // could not apply (each is logged).
    int Playback(EntityManager& manager);
    bool IsEmpty() const;
    int CommandCount() const;

private:
    static constexpr int MainKey = INT_MIN;
    template <class T>
    struct ManagedPayloadOf;

    Chain& MainChain();
    // The calling thread's chain: a thread keeps the last buffer it recorded into at hand.
    Chain& ThreadChain() {
        if (_threadCache.Owner == _id) return *_threadCache.Target;
        return FindThreadChain();
    }
    Chain& FindThreadChain();
    void CheckRecording() const {
        if (_playedBack) RefuseRecording();
    }
    [[noreturn]] static void RefuseRecording();

    Entity RecordCreate(Chain& chain, int key, uint64_t writer, std::span<const TypeIndex> types);
    Entity RecordInstantiate(Chain& chain, int key, uint64_t writer, Entity source);
    void Record(Chain& chain, int key, uint64_t writer, Command command, TypeIndex type, Entity entity, const void* payload,
                uint32_t payloadSize, int32_t count, uint8_t flag = 0);
    // The most common command by far, recorded inline without the general path's payload handling.
    inline void RecordEnabled(Chain& chain, int key, uint64_t writer, Entity entity, TypeIndex type, bool enabled);
    void StartRun(Chain& chain, int key, uint64_t writer, const std::byte* at);
    template <class T>
    void RecordValue(Chain& chain, int key, uint64_t writer, Command command, Entity entity, const T& value) {
        if constexpr (std::is_empty_v<T>) Record(chain, key, writer, command, TypeOf<T>(), entity, nullptr, 0, 0);
        else Record(chain, key, writer, command, TypeOf<T>(), entity, &value, sizeof(T), 0);
    }
    template <class T>
    void RecordElements(Chain& chain, int key, uint64_t writer, Command command, Entity entity, std::span<const T> elements) {
        Record(chain, key, writer, command, TypeOf<T>(), entity, elements.data(), uint32_t(elements.size_bytes()), int32_t(elements.size()));
    }
    template <class T>
    void RecordManaged(Chain& chain, int key, uint64_t writer, Entity entity, T value);
    void RecordManagedPayload(Chain& chain, int key, uint64_t writer, Entity entity, TypeIndex type, std::unique_ptr<ManagedPayload> payload);

    // Zero-initialized, as thread_local storage is: buffer ids start at 1.
    struct ThreadCache {
        uint64_t Owner;
        Chain* Target;
    };
    static inline thread_local ThreadCache _threadCache;

    const uint64_t _id;
    bool _playedBack = false;
    std::atomic<uint64_t> _nextRun{1};
    std::atomic<uint64_t> _nextWriter{1};
    std::mutex _mutex;
    std::vector<std::unique_ptr<Chain>> _chains;  // [0] is the main chain

public:
    // Records from parallel jobs; copy it into the job by value.
    class ParallelWriter {
    public:
        Entity CreateEntity(int sortKey, std::span<const TypeIndex> types = {}) {
            return _buffer->RecordCreate(_buffer->ThreadChain(), sortKey, _id, types);
        }
        Entity Instantiate(int sortKey, Entity source) {
            return _buffer->RecordInstantiate(_buffer->ThreadChain(), sortKey, _id, source);
        }
        void DestroyEntity(int sortKey, Entity entity) {
            _buffer->Record(_buffer->ThreadChain(), sortKey, _id, Command::DestroyEntity, 0, entity, nullptr, 0, 0);
        }
        template <ValueComponent T>
        void AddComponent(int sortKey, Entity entity, const T& value = {}) {
            _buffer->RecordValue(_buffer->ThreadChain(), sortKey, _id, Command::AddComponent, entity, value);
        }
        template <ValueComponent T>
        void SetComponent(int sortKey, Entity entity, const T& value) {
            _buffer->RecordValue(_buffer->ThreadChain(), sortKey, _id, Command::SetComponent, entity, value);
        }
        template <Component T>
        void RemoveComponent(int sortKey, Entity entity) {
            _buffer->Record(_buffer->ThreadChain(), sortKey, _id, Command::RemoveComponent, TypeOf<T>(), entity, nullptr, 0, 0);
        }
        template <Enableable T>
        void SetComponentEnabled(int sortKey, Entity entity, bool enabled) {
            _buffer->RecordEnabled(_buffer->ThreadChain(), sortKey, _id, entity, TypeOf<T>(), enabled);
        }
        template <BufferElement T>
        void AddBuffer(int sortKey, Entity entity, std::span<const T> elements = {}) {
            _buffer->RecordElements(_buffer->ThreadChain(), sortKey, _id, Command::AddBuffer, entity, elements);
        }
        template <BufferElement T>
        void SetBuffer(int sortKey, Entity entity, std::span<const T> elements) {
            _buffer->RecordElements(_buffer->ThreadChain(), sortKey, _id, Command::SetBuffer, entity, elements);
        }
        template <BufferElement T>
        void AppendToBuffer(int sortKey, Entity entity, const T& element) {
            _buffer->RecordElements(_buffer->ThreadChain(), sortKey, _id, Command::AppendToBuffer, entity, std::span<const T>(&element, 1));
        }

    private:
        friend class EntityCommandBuffer;
        explicit ParallelWriter(EntityCommandBuffer* buffer) : _buffer(buffer), _id(buffer->_nextWriter.fetch_add(1)) {}
        EntityCommandBuffer* _buffer;
        // Every copy records under its own id: a job works on its own copies (each range of chunks
        // copies the job), so a thread that meets a key again in a later job starts a new run.
        uint64_t _id;

    public:
        ParallelWriter(const ParallelWriter& other) : _buffer(other._buffer), _id(_buffer->_nextWriter.fetch_add(1)) {}
        ParallelWriter& operator=(const ParallelWriter& other) {
            _buffer = other._buffer;
            _id = _buffer->_nextWriter.fetch_add(1);
            return *this;
        }
    };
};

// Every record starts with this header; its payload follows, and the record is padded to 16
// bytes. Creation commands carry their placeholder number, and AddComponentObject its payload
// index, as the first four bytes of the payload.
struct EntityCommandBuffer::RecordHeader {
    static constexpr uint8_t EnabledFlag = 1;
    static constexpr uint8_t OutOfLineFlag = 2;  // the payload is too large for a block and is kept apart
    Command Kind;
    uint8_t Flags;
    int16_t Type;
    uint32_t PayloadBytes;
    Entity Target;
};

// One thread's records (or the direct ones), in fixed-size blocks taken from a pool shared by
// every buffer, so a buffer recorded every frame writes into memory already mapped instead of
// growing (and copying) a vector.
struct EntityCommandBuffer::Chain {
    static constexpr uint32_t BlockBytes = 64 * 1024;
    struct Run {
        int Key;
        uint64_t Sequence;  // when the run began, among the runs of every chain
        uint64_t Writer;    // the writer copy that recorded it (0: direct recording)
        uint64_t Begin;     // position of its first record; it ends where the next run begins
    };
    int Id = 0;
    std::thread::id Thread;
    // Records lie in the blocks in recording order; a position is block * BlockBytes + offset, and
    // the bytes of a block past Used are unused.
    std::vector<std::byte*> Blocks;
    std::vector<uint32_t> Used;
    uint32_t Fill = BlockBytes;  // bytes used in the last block
    std::vector<Run> Runs;
    int32_t Placeholders = 0;
    int Count = 0;
    std::vector<std::unique_ptr<ManagedPayload>> Managed;
    std::vector<std::unique_ptr<std::byte[]>> Large;

    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain();

    std::byte* Reserve(uint32_t size) {
        if (Fill + size > BlockBytes) NewBlock();
        std::byte* at = Blocks.back() + Fill;
        Fill += size;
        return at;
    }
    void NewBlock();
    uint64_t PositionOf(const std::byte* at) const {
        return uint64_t(Blocks.size() - 1) * BlockBytes + uint64_t(at - Blocks.back());
    }
    uint64_t End() {
        if (Blocks.empty()) return 0;
        Used.back() = Fill;
        return uint64_t(Blocks.size() - 1) * BlockBytes + Fill;
    }
};

void EntityCommandBuffer::RecordEnabled(Chain& chain, int key, uint64_t writer, Entity entity, TypeIndex type, bool enabled) {
    CheckRecording();
    std::byte* at = chain.Reserve(sizeof(RecordHeader));
    if (chain.Runs.empty() || chain.Runs.back().Key != key || chain.Runs.back().Writer != writer) StartRun(chain, key, writer, at);
    const RecordHeader header{Command::SetEnabled, uint8_t(enabled ? RecordHeader::EnabledFlag : 0), int16_t(type), 0, entity};
    std::memcpy(at, &header, sizeof(header));
    ++chain.Count;
}

struct EntityCommandBuffer::ManagedPayload {
    virtual ~ManagedPayload() = default;
    virtual void Apply(EntityManager& manager, Entity entity) = 0;
};

template <class T>
struct EntityCommandBuffer::ManagedPayloadOf final : ManagedPayload {
    explicit ManagedPayloadOf(T value) : Value(std::move(value)) {}
    void Apply(EntityManager& manager, Entity entity) override { manager.AddComponentObject<T>(entity, std::move(Value)); }
    T Value;
};

template <class T>
void EntityCommandBuffer::RecordManaged(Chain& chain, int key, uint64_t writer, Entity entity, T value) {
    RecordManagedPayload(chain, key, writer, entity, TypeOf<T>(), std::make_unique<ManagedPayloadOf<T>>(std::move(value)));
}

inline EntityCommandBuffer::ParallelWriter EntityCommandBuffer::AsParallelWriter() { return ParallelWriter(this); }

}  // namespace Velmora::Ecs
