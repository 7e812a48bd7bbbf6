// Base of everything in a scene that can be destroyed (scene objects and their components). Each
// object gets an ObjectId from a slot table with generation counters; a Handle keeps the id and
// reads null once the object is gone. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace Velmora::Scenes {

struct ObjectId {
    uint32_t Index = 0;
    uint32_t Generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

    // The live object with this id, or null.
    static Object* Find(ObjectId id);

private:
    ObjectId _id;
};

}  // namespace Velmora::Scenes
