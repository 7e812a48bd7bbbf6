/*
 * Keeps the slot table behind ObjectId: construction claims a slot, destruction frees it, and Find
 * accepts an id only while its generation matches the slot's.
 */
#include "engine/scene/Object.h"

namespace Velmora::Scenes {

namespace {

struct Slot {
    Object* Live = nullptr;
    uint32_t Generation = 1;
};

struct SlotTable {
    std::vector<Slot> Slots{Slot{}};  // slot 0 stays empty so ObjectId{} never resolves
    std::vector<uint32_t> Free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    uint32_t index;
    if (!table.Free.empty()) {
        index = table.Free.back();
        table.Free.pop_back();
    } else {
        index = uint32_t(table.Slots.size());
        table.Slots.push_back(Slot{});
    }
    table.Slots[index].Live = this;
    _id = {index, table.Slots[index].Generation};
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.Slots[_id.Index];
    slot.Live = nullptr;
    // Outdates all ids handed out for this object. If {5, 1} dies, the next object reuses slot 5
    // as {5, 2}, and Find({5, 1}) returns null.
    ++slot.Generation;
    table.Free.push_back(_id.Index);
}

Object* Object::Find(ObjectId id) {
    SlotTable& table = Table();
    if (id.Index == 0 || id.Index >= table.Slots.size()) return nullptr;
    const Slot& slot = table.Slots[id.Index];
    return slot.Generation == id.Generation ? slot.Live : nullptr;
}

}  // namespace Velmora::Scenes
