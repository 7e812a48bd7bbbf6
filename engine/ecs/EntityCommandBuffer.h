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
#include <memory>
#include <mutex>
#include <span>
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
    struct Chain;
    template <class T>
    struct ManagedPayloadOf;

    Chain& MainChain();
    Chain& ThreadChain();
    void CheckRecording() const;

    Entity RecordCreate(Chain& chain, int key, uint64_t writer, std::span<const TypeIndex> types);
    Entity RecordInstantiate(Chain& chain, int key, uint64_t writer, Entity source);
    void Record(Chain& chain, int key, uint64_t writer, Command command, TypeIndex type, Entity entity, const void* payload,
                uint32_t payloadSize, int32_t count, uint8_t flag = 0);
    void RecordEnabled(Chain& chain, int key, uint64_t writer, Entity entity, TypeIndex type, bool enabled) {
        Record(chain, key, writer, Command::SetEnabled, type, entity, nullptr, 0, 0, enabled ? 1 : 0);
    }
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
