/*
 * Records entity commands into chains of fixed-size memory blocks and later replays them against
 * an EntityManager. Each recording thread appends to a chain of its own, so the mutex is needed
 * just to find or create that chain; a shared counter stamps runs so that playback can merge the
 * chains by key and then by recording order. Entities created by a command are known by negative
 * placeholder handles until playback fills the Created table that translates them. Playback goes
 * once through the sorted runs, sending enable commands through a tight loop and everything else
 * through Execute, and a buffer that has started playing accepts no more commands.
 */
#include "engine/ecs/EntityCommandBuffer.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"

namespace Velmora::Ecs {

namespace {

using Header = EntityCommandBuffer::RecordHeader;
// PlayEnables steps through records by exactly this many bytes, and RecordSize rounds to the same
// multiple, so a change to the header layout has to be carried through both.
constexpr uint32_t HeaderSize = 16;
static_assert(sizeof(Header) == HeaderSize);
static_assert(TypeManager::MaxTypes <= INT16_MAX, "type indices are stored in 16 bits");
constexpr uint8_t EnabledFlag = Header::EnabledFlag;
constexpr uint8_t OutOfLineFlag = Header::OutOfLineFlag;

// Bytes a record takes in its block, rounded up to 16 so that the next header starts aligned. A
// 4-byte payload gives 16 + 4 + 15 = 35, masked down to 32; an empty payload gives 16, the bare
// header.
uint32_t RecordSize(uint32_t inlinePayload) { return (HeaderSize + inlinePayload + 15u) & ~15u; }

// Says whether the payload starts with an int32: the placeholder number for CreateEntity and
// Instantiate, the index into the chain's Managed list for AddManaged. Record writes the prefix
// and Execute strips it by this same test, so a new command that needs one must be listed here.
bool HasPrefix(EntityCommandBuffer::Command command) {
    using C = EntityCommandBuffer::Command;
    return command == C::CreateEntity || command == C::Instantiate || command == C::AddManaged;
}

// Blocks go back to this pool when their buffer dies; a bounded number of free blocks is kept.
class BlockPool {
public:
    static constexpr uint32_t BlockBytes = EntityCommandBuffer::Chain::BlockBytes;
    static constexpr size_t MaxKept = 512;

    // Hands out a block with whatever bytes its last user left in it. The lock is dropped before
    // allocating, so a slow allocation does not hold up other threads.
    std::byte* Take() {
        {
            std::lock_guard lock(_mutex);
            if (!_free.empty()) {
                std::byte* block = _free.back();
                _free.pop_back();
                return block;
            }
        }
        auto* block = static_cast<std::byte*>(std::aligned_alloc(16, BlockBytes));
        if (!block) throw std::bad_alloc();
        return block;
    }
    // Takes ownership of the block. Once MaxKept blocks are waiting, further ones are freed,
    // outside the lock.
    void Give(std::byte* block) {
        {
            std::lock_guard lock(_mutex);
            if (_free.size() < MaxKept) {
                _free.push_back(block);
                return;
            }
        }
        std::free(block);
    }

private:
    std::mutex _mutex;
    std::vector<std::byte*> _free;
};

// Never destroyed: buffers living in static storage may give their blocks back at exit.
BlockPool& Pool() {
    static BlockPool* pool = new BlockPool();
    return *pool;
}

// Ids are handed out once and not reused, so a thread cache entry left by a destroyed buffer
// cannot match a new buffer that happens to sit at the same address.
std::atomic<uint64_t> nextBufferId{1};

}  // namespace

EntityCommandBuffer::Chain::~Chain() {
    for (std::byte* block : Blocks) Pool().Give(block);
}

// Opens an empty block at the end of the chain. Fill counts the bytes of the open block and is
// saved into Used when the next block replaces it, which is how playback knows where the records
// of a closed block stop.
void EntityCommandBuffer::Chain::NewBlock() {
    if (!Used.empty()) Used.back() = Fill;
    // Both vectors grow before the block is taken, so neither push_back below can throw. Otherwise
    // a block could leak, or Blocks and Used could end up with different lengths.
    Blocks.reserve(Blocks.size() + 1);
    Used.reserve(Used.size() + 1);
    Blocks.push_back(Pool().Take());
    Used.push_back(0);
    Fill = 0;
}

// Notes that a new run begins at the record at `at`. The counter is shared by all chains, which
// makes the stamps comparable across threads; relaxed order is enough because the stamp is only
// compared and publishes no other data.
void EntityCommandBuffer::StartRun(Chain& chain, int key, uint64_t writer, const std::byte* at) {
    chain.Runs.push_back({key, _nextRun.fetch_add(1, std::memory_order_relaxed), writer, chain.PositionOf(at)});
}

// The name that appears in playback errors. It is the recording call rather than the enumerator
// where the two differ, as with SetEnabled and AddManaged.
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

// The main chain exists from the start and stays at position 0, which MainChain and the search in
// FindThreadChain count on.
EntityCommandBuffer::EntityCommandBuffer() : _id(nextBufferId.fetch_add(1)) {
    _chains.push_back(std::make_unique<Chain>());
}

EntityCommandBuffer::~EntityCommandBuffer() = default;

EntityCommandBuffer::Chain& EntityCommandBuffer::MainChain() { return *_chains.front(); }

// Finds the calling thread's chain or creates it, then caches it with the buffer's id. Chains are
// held by unique_ptr, so a chain found earlier keeps its address when another thread makes the
// vector grow.
EntityCommandBuffer::Chain& EntityCommandBuffer::FindThreadChain() {
    std::lock_guard lock(_mutex);
    const std::thread::id self = std::this_thread::get_id();
    Chain* found = nullptr;
    for (size_t i = 1; i < _chains.size(); ++i)
        if (_chains[i]->Thread == self) found = _chains[i].get();
    if (!found) {
        auto chain = std::make_unique<Chain>();
        // The id equals the chain's position in _chains. Placeholders carry it, and playback uses
        // it to index both _chains and its own per-chain tables.
        chain->Id = int(_chains.size());
        chain->Thread = self;
        found = chain.get();
        _chains.push_back(std::move(chain));
    }
    _threadCache = {_id, found};
    return *found;
}

void EntityCommandBuffer::RefuseRecording() {
    throw EcsError("EntityCommandBuffer: recording into a buffer that has already played back");
}

// Appends one record: header, optional int32 prefix (`count`), then the payload bytes, which are
// copied so the caller's memory may go away afterwards.
void EntityCommandBuffer::Record(Chain& chain, int key, uint64_t writer, Command command, TypeIndex type, Entity entity,
                                 const void* payload, uint32_t payloadSize, int32_t count, uint8_t flag) {
    CheckRecording();
    const uint32_t prefix = HasPrefix(command) ? sizeof(int32_t) : 0;
    const uint32_t payloadBytes = prefix + payloadSize;
    // A record too big for a whole block keeps just a 4-byte index in the block and puts its
    // prefix and payload in Large. PayloadBytes in the header still gives the full size, so
    // playback must check the flag before using it to step to the next record.
    const bool outOfLine = RecordSize(payloadBytes) > BlockPool::BlockBytes;
    // Space is reserved first because the run needs the record's final address, and Reserve may
    // have moved on to another block.
    std::byte* at = chain.Reserve(RecordSize(outOfLine ? sizeof(uint32_t) : payloadBytes));
    // A run is one writer copy's unbroken stretch of one key on one thread; runs of equal keys play
    // in the order they began.
    if (chain.Runs.empty() || chain.Runs.back().Key != key || chain.Runs.back().Writer != writer) StartRun(chain, key, writer, at);
    const Header header{command, uint8_t((flag ? EnabledFlag : 0) | (outOfLine ? OutOfLineFlag : 0)), int16_t(type),
                        payloadBytes, entity};
    std::memcpy(at, &header, sizeof(header));
    std::byte* body = at + HeaderSize;
    if (outOfLine) {
        const uint32_t index = uint32_t(chain.Large.size());
        chain.Large.push_back(std::make_unique<std::byte[]>(payloadBytes));
        std::memcpy(body, &index, sizeof(index));
        body = chain.Large.back().get();
    }
    if (prefix) std::memcpy(body, &count, sizeof(count));
    if (payloadSize > 0) std::memcpy(body + prefix, payload, payloadSize);
    ++chain.Count;
}

// Records the creation and returns a placeholder for the entity. The index is -(number + 1) and
// the version is the chain id + 1, so creation 2 of chain 3 gives {-3, 4}. The offsets keep the
// first one, {-1, 1}, distinct from the null entity.
Entity EntityCommandBuffer::RecordCreate(Chain& chain, int key, uint64_t writer, std::span<const TypeIndex> types) {
    CheckRecording();
    // Checked before the number is taken, so a refused recording leaves the chain's numbering
    // untouched. RecordInstantiate draws from the same counter, which keeps placeholders unique
    // within a chain.
    const int32_t number = chain.Placeholders++;
    Record(chain, key, writer, Command::CreateEntity, 0, Entity::Null(), types.data(), uint32_t(types.size_bytes()), number);
    return Entity{-(number + 1), chain.Id + 1};
}

Entity EntityCommandBuffer::RecordInstantiate(Chain& chain, int key, uint64_t writer, Entity source) {
    CheckRecording();
    const int32_t number = chain.Placeholders++;
    Record(chain, key, writer, Command::Instantiate, 0, source, nullptr, 0, number);
    return Entity{-(number + 1), chain.Id + 1};
}

// The chain takes ownership of the payload and the record stores its index in Managed. Playback
// borrows the pointer, so the object lives until the chain is destroyed.
void EntityCommandBuffer::RecordManagedPayload(Chain& chain, int key, uint64_t writer, Entity entity, TypeIndex type,
                                               std::unique_ptr<ManagedPayload> payload) {
    CheckRecording();
    const int32_t index = int32_t(chain.Managed.size());
    chain.Managed.push_back(std::move(payload));
    Record(chain, key, writer, Command::AddManaged, type, entity, nullptr, 0, index);
}

bool EntityCommandBuffer::IsEmpty() const { return CommandCount() == 0; }

// Reads the chains without the lock, so it must not overlap with recording on other threads.
int EntityCommandBuffer::CommandCount() const {
    int count = 0;
    for (const auto& chain : _chains) count += chain->Count;
    return count;
}

namespace {

// State of one playback, and the general path that can execute any command. Helpers report a
// command that cannot apply by throwing through Fail, which Playback catches for that one command.
struct Playback {
    EntityManager& Manager;
    // An entry stays null until its creating command has succeeded.
    std::vector<std::vector<Entity>> Created;  // per chain, by placeholder number
    // Everything this playback destroyed, linked members included: destroying one of them again is
    // what happens when a group's root and a member are marked in the same frame, and is no fault.
    std::unordered_set<Entity> Destroyed;

    // Pass type -1 for commands that concern no component; the message then leaves the component
    // out.
    [[noreturn]] static void Fail(EntityCommandBuffer::Command command, Entity entity, TypeIndex type,
                                  const std::string& reason) {
        std::string message = std::string("EntityCommandBuffer playback: ") + EntityCommandBuffer::CommandName(command) +
                              " on " + entity.ToString() + " failed: " + reason;
        if (type >= 0) message += " (component " + TypeManager::GetInfo(type).Name + ")";
        throw EcsError(message);
    }

    // Turns a placeholder into the real entity by undoing the encoding: {-3, 4} reads
    // Created[3][2]. Real entities pass through unchanged. A placeholder that is out of range or
    // not created yet also comes back as it is, so callers must test IsPlaceholder on the result.
    Entity Resolve(Entity e) const {
        if (!e.IsPlaceholder()) return e;
        const size_t chain = size_t(e.Version - 1);
        const size_t number = size_t(-e.Index - 1);
        if (chain >= Created.size() || number >= Created[chain].size()) return e;
        const Entity real = Created[chain][number];
        return real.IsNull() ? e : real;
    }

    // The remap points at this Playback and must not outlive it. It lets component values that
    // hold placeholders be rewritten to real entities.
    EntityRemap Remap() const {
        return EntityRemap{[](const void* context, Entity e) { return static_cast<const Playback*>(context)->Resolve(e); },
                           this};
    }

    // The command's entity and where it lives; fails when it does not exist.
    std::pair<Entity, const EntityManager::EntityRecord*> Locate(const Header& h, TypeIndex type) const {
        const Entity entity = Resolve(h.Target);
        if (entity.IsPlaceholder()) Fail(h.Kind, h.Target, type, "the entity is created by a later command, or its creation failed");
        // The record says where the entity lives now; a structural change can make it out of date,
        // so it is looked up afresh for each command.
        const EntityManager::EntityRecord* record = Manager.Locate(entity);
        if (!record) Fail(h.Kind, entity, type, "the entity does not exist");
        return {entity, record};
    }

    Entity Target(const Header& h, TypeIndex type) const { return Locate(h, type).first; }

    // The position of the command's component in the entity's archetype; fails when absent.
    static int Position(const Header& h, Entity entity, const EntityManager::EntityRecord& record) {
        const int pos = record.InChunk->Owner->IndexOf(h.Type);
        if (pos < 0) Fail(h.Kind, entity, h.Type, "the entity has no such component");
        return pos;
    }

    // The address of the command's component (null for a tag); fails when absent.
    void* Existing(const Header& h) const {
        const auto [entity, record] = Locate(h, h.Type);
        const int pos = Position(h, entity, *record);
        const Archetype& archetype = *record->InChunk->Owner;
        if (archetype.ColumnStride(pos) == 0) return nullptr;
        return archetype.Column(*record->InChunk, pos) + size_t(record->IndexInChunk) * archetype.ColumnStride(pos);
    }

    // Copies the recorded bytes in first and remaps afterwards, so entity fields are rewritten in
    // the component and the recorded payload stays as it was. Tags have no bytes to write.
    void WriteValue(void* target, const Header& h, const std::byte* payload) const {
        const TypeInfo& info = TypeManager::GetInfo(h.Type);
        if (!target || info.IsTag()) return;
        std::memcpy(target, payload, info.Size);
        if (info.RemapEntities) info.RemapEntities(target, Remap());
    }

    void WriteElements(void* target, const Header& h, const std::byte* payload, bool append) const {
        const TypeInfo& info = TypeManager::GetInfo(h.Type);
        // The element count is not stored but derived from the size: 24 payload bytes of 8-byte
        // elements are 3 elements. This works because the buffer commands carry no prefix.
        const int32_t count = int32_t(h.PayloadBytes / info.ElementSize);
        auto* buffer = static_cast<BufferHeader*>(target);
        // Dropping the length first makes Reserve ask for the new elements alone and keeps it from
        // copying old ones that are about to be overwritten.
        if (!append) buffer->Length = 0;
        // Reserve may move the elements to the heap, so Data() has to be read after it.
        buffer->Reserve(buffer->Length + count, info.ElementSize);
        if (count > 0) std::memcpy(buffer->Data() + size_t(buffer->Length) * info.ElementSize, payload, size_t(count) * info.ElementSize);
        buffer->Length += count;
        // Runs after Length has been raised, so the new elements are part of the buffer it is
        // given. Elements that were there before an append are unaffected if they hold real
        // entities, since Resolve returns those unchanged.
        if (info.RemapEntities) info.RemapEntities(buffer, Remap());
    }

    // The general path for enable commands that PlayEnables leaves: ones on placeholders, and ones
    // that have to fail with a message.
    void SetEnabled(const Header& h) const {
        const auto [entity, record] = Locate(h, h.Type);
        const int pos = Position(h, entity, *record);
        uint64_t* words = record->InChunk->Owner->EnabledWords(*record->InChunk, pos);
        if (!words) Fail(h.Kind, entity, h.Type, "the component is not enableable");
        Detail::WriteBit(words, record->IndexInChunk, (h.Flags & EnabledFlag) != 0);
    }

    void Destroy(const Header& h) {
        const Entity entity = Resolve(h.Target);
        // Being listed is not enough, because linked members are listed before the destroy runs;
        // the entity must also be gone. Destroying a root and then its member is thus silent,
        // while an entity destroyed before this playback still fails in Target.
        if (Destroyed.contains(entity) && !Manager.Exists(entity)) return;
        const Entity target = Target(h, -1);
        Destroyed.insert(target);
        // The links are read before DestroyEntity, as the buffer that holds them goes away with
        // the entity.
        if (Manager.HasComponent<LinkedEntityGroup>(target))
            for (const LinkedEntityGroup& link : Manager.GetBuffer<LinkedEntityGroup>(target)) Destroyed.insert(link.Value);
        Manager.DestroyEntity(target);
    }

    // Runs one command. `payload` points at the record's data, in the block or in Large, and
    // `managed` is the payload list of the chain that recorded it.
    void Execute(const Header& h, const std::byte* payload, int chainId, EntityCommandBuffer::ManagedPayload* const* managed) {
        using C = EntityCommandBuffer::Command;
        int32_t prefix = 0;
        if (HasPrefix(h.Kind)) {
            std::memcpy(&prefix, payload, sizeof(prefix));
            payload += sizeof(prefix);
        }
        switch (h.Kind) {
            case C::CreateEntity: {
                // The prefix is part of PayloadBytes and has to be taken off before dividing by
                // the size of a type index.
                std::vector<TypeIndex> types((h.PayloadBytes - sizeof(prefix)) / sizeof(TypeIndex));
                if (!types.empty()) std::memcpy(types.data(), payload, types.size() * sizeof(TypeIndex));
                Created[size_t(chainId)][size_t(prefix)] = Manager.CreateEntity(types);
                break;
            }
            case C::Instantiate: {
                // The source may itself be a placeholder, provided its creation has already
                // played.
                const Entity source = Target(h, -1);
                Created[size_t(chainId)][size_t(prefix)] = Manager.Instantiate(source);
                break;
            }
            case C::DestroyEntity: Destroy(h); break;
            case C::AddComponent: {
                const Entity e = Target(h, h.Type);
                Manager.AddComponent(e, h.Type);
                // The address is looked up after AddComponent, which can move the entity to a
                // chunk of another archetype.
                WriteValue(Manager.TryComponentPtr(e, h.Type), h, payload);
                break;
            }
            case C::SetComponent: WriteValue(Existing(h), h, payload); break;
            case C::RemoveComponent: Manager.RemoveComponent(Target(h, h.Type), h.Type); break;
            case C::SetEnabled: SetEnabled(h); break;
            case C::AddBuffer: {
                const Entity e = Target(h, h.Type);
                Manager.AddComponent(e, h.Type);
                WriteElements(Manager.TryComponentPtr(e, h.Type), h, payload, false);
                break;
            }
            case C::SetBuffer: WriteElements(Existing(h), h, payload, false); break;
            case C::AppendToBuffer: WriteElements(Existing(h), h, payload, true); break;
            case C::AddManaged: {
                const Entity e = Target(h, h.Type);
                managed[prefix]->Apply(Manager, e);
                const TypeInfo& info = TypeManager::GetInfo(h.Type);
                // Apply stores the object as recorded, so placeholders inside it are replaced
                // here, in the stored value.
                if (void* value = Manager.TryComponentPtr(e, h.Type); value && info.RemapEntities)
                    info.RemapEntities(value, Remap());
                break;
            }
        }
    }
};

// Where the enable commands being played go: the enabled words of one type in one chunk. Such
// commands come in long runs on the entities of one chunk, so the words are looked up once a run.
// While Type is -1 it aims nowhere (InChunk and Words mean nothing).
struct EnableTarget {
    const Chunk* InChunk = nullptr;
    int16_t Type = -1;
    uint64_t* Words = nullptr;
    // The last archetype looked at, and the type's enable slot in it (-1: not enableable there).
    const Archetype* Owner = nullptr;
    int16_t OwnerType = -1;
    int Slot = -1;

    // False when the chunk's archetype holds no such enableable type.
    bool Aim(Chunk& chunk, int16_t type) {
        const Archetype* owner = chunk.Owner;
        if (owner != Owner || type != OwnerType) {
            const int pos = owner->IndexOf(type);
            Slot = pos < 0 ? -1 : owner->EnableSlot(pos);
            Owner = owner;
            OwnerType = type;
        }
        if (Slot < 0) {
            Type = -1;
            return false;
        }
        InChunk = &chunk;
        Type = type;
        Words = owner->EnabledWordsBySlot(chunk, Slot);
        return true;
    }
};

// Plays the enable commands from `at` on, as long as each one is on a live entity whose archetype
// holds the type as enableable, and returns the first record it did not play: the general path
// plays that one, or logs why it cannot. A tight loop of its own (kept out of the general path,
// whose state would take the registers this loop needs).
[[gnu::noinline]] const std::byte* PlayEnables(const std::byte* at, const std::byte* stop,
                                               std::span<const EntityManager::EntityRecord> records, EnableTarget& aim) {
    const EntityManager::EntityRecord* const first = records.data();
    const uint32_t count = uint32_t(records.size());
    // Works on a local copy, written back at the end, so the next call can continue with the chunk
    // it was aimed at.
    EnableTarget target = aim;
    // The step relies on SetEnabled records being a bare header with no payload. Each break leaves
    // `at` on the record that was not played.
    for (; at < stop; at += HeaderSize) {
        Header h;
        std::memcpy(&h, at, HeaderSize);
        if (h.Kind != EntityCommandBuffer::Command::SetEnabled) break;
        // A placeholder's negative index wraps past the end too.
        const uint32_t index = uint32_t(h.Target.Index);
        if (index >= count) break;
        const EntityManager::EntityRecord& record = first[index];
        // A differing version means the handle is stale and the slot may belong to another entity.
        if (record.Version != h.Target.Version) break;
        if (record.InChunk != target.InChunk || h.Type != target.Type) {
            if (!record.InChunk || !target.Aim(*record.InChunk, h.Type)) break;
        }
        // Entity 70 of a chunk is bit 6 of word 1 (70 >> 6 and 70 & 63). The bit is cleared and
        // then set again if wanted, with a plain write, so no other thread may touch these words
        // during playback.
        uint64_t& word = target.Words[record.IndexInChunk >> 6];
        const uint64_t bit = 1ull << (record.IndexInChunk & 63);
        word = (word & ~bit) | ((h.Flags & EnabledFlag) ? bit : 0);
    }
    aim = target;
    return at;
}

}  // namespace

int EntityCommandBuffer::Playback(EntityManager& manager) {
    if (_playedBack) throw EcsError("EntityCommandBuffer: a buffer plays back only once");
    // Set before anything runs, so a playback cut short by an exception cannot be repeated over
    // commands that already took effect.
    _playedBack = true;

    struct RunRef {
        int Key;
        int Chain;
        uint64_t Sequence;
        uint64_t Begin, End;
    };
    std::vector<RunRef> runs;
    for (const auto& chain : _chains) {
        const uint64_t end = chain->End();
        for (size_t r = 0; r < chain->Runs.size(); ++r) {
            const Chain::Run& run = chain->Runs[r];
            // A run stores just its start; it ends where the chain's next run begins, or at the
            // chain's end for the last one.
            runs.push_back({run.Key, chain->Id, run.Sequence, run.Begin, r + 1 < chain->Runs.size() ? chain->Runs[r + 1].Begin : end});
        }
    }
    // Runs of one key are stamped in recording order, whichever threads recorded them (see Record).
    std::sort(runs.begin(), runs.end(), [](const RunRef& a, const RunRef& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Sequence < b.Sequence;
    });

    // The `struct` keyword is needed because inside this method the plain name Playback means the
    // method.
    struct Playback state{manager, {}, {}};
    state.Created.resize(_chains.size());
    std::vector<std::vector<ManagedPayload*>> managed(_chains.size());
    for (const auto& chain : _chains) {
        state.Created[size_t(chain->Id)].assign(size_t(chain->Placeholders), Entity::Null());
        for (const auto& payload : chain->Managed) managed[size_t(chain->Id)].push_back(payload.get());
    }

    // One command that cannot apply must not cost the others: it is logged and playback goes on.
    int failures = 0;
    constexpr uint64_t BlockBytes = BlockPool::BlockBytes;
    EnableTarget target;
    for (const RunRef& ref : runs) {
        const Chain& chain = *_chains[size_t(ref.Chain)];
        for (uint64_t position = ref.Begin; position < ref.End;) {
            // A position is the block number times BlockBytes plus an offset, so 2 * BlockBytes +
            // 48 is byte 48 of block 2. A run may span several blocks, but a single record never
            // does.
            const size_t block = size_t(position / BlockBytes);
            const uint64_t blockStart = uint64_t(block) * BlockBytes;
            const std::byte* base = chain.Blocks[block];
            const std::byte* at = base + (position - blockStart);
            const std::byte* stop = base + std::min<uint64_t>(chain.Used[block], ref.End - blockStart);
            // Records() is fetched again on each pass because the command just executed may have
            // grown the table and left an older span dangling.
            while ((at = PlayEnables(at, stop, manager.Records(), target)) < stop) {
                Header header;
                std::memcpy(&header, at, sizeof(header));
                const bool outOfLine = (header.Flags & OutOfLineFlag) != 0;
                const std::byte* payload = at + HeaderSize;
                // Moves past the record before executing it, so a command that fails is skipped
                // and not tried again.
                at += RecordSize(outOfLine ? sizeof(uint32_t) : header.PayloadBytes);
                if (outOfLine) {
                    uint32_t index;
                    std::memcpy(&index, payload, sizeof(index));
                    payload = chain.Large[index].get();
                }
                // Only EcsError is held to one command; any other exception ends the playback.
                // Whatever a failing command had already done is not rolled back.
                try {
                    state.Execute(header, payload, ref.Chain, managed[size_t(ref.Chain)].data());
                } catch (const EcsError& error) {
                    ++failures;
                    Log::Error("{}", error.what());
                }
                // The command may have moved, freed or reused chunks (and grown the records).
                target = {};
            }
            // Jumps to the start of the next block, since the bytes between the used part and the
            // block's end hold no records.
            position = std::min(ref.End, blockStart + BlockBytes);
        }
    }
    return failures;
}

}  // namespace Velmora::Ecs
