// What the field readers and writers need from whoever drives them. References are the only
// values whose meaning depends on the surroundings: in a scene or template file {"ref": "A/B"}
// names an object of the same file, in a data asset there are no objects to name, and a clone
// maps references into the copied tree onto the copies.
#pragma once

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/scene/PointerCast.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Scenes {

// What a Handle<T> field wants: the object itself (T = SceneObject) or its first component that is
// a T.
struct ReferenceTarget {
    const std::type_info* Type;
    // Whether a component of a registered type (given by its thrower) is a T; null for objects.
    bool (*Accepts)(PointerThrower componentType);
    // The T on a live object, or null.
    Object* (*Pick)(SceneObject& object);

    template <class T>
    static ReferenceTarget For() {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return {&typeid(T), nullptr, [](SceneObject& object) -> Object* { return &object; }};
        } else {
            return {&typeid(T), &PointerCast::Is<T>, [](SceneObject& object) -> Object* {
                        T* found = object.GetComponent<T>();
                        if constexpr (std::is_base_of_v<Object, T>) return found;
                        else return dynamic_cast<Object*>(found);
                    }};
        }
    }
};

class FieldReader {
public:
    virtual ~FieldReader() = default;
    // The object a non-null reference value points at, or null while only checking a file.
    // Throws FieldError when the value is malformed or resolves to nothing.
    virtual Object* Resolve(const nlohmann::json& reference, const ReferenceTarget& target) = 0;
    // True while a file is only being checked and nothing is made from the values read.
    virtual bool ChecksOnly() const { return false; }
};

class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    // The JSON that stands for a reference to `target` (never null here).
    virtual nlohmann::json Reference(const Object& target) = 0;
};

}  // namespace Velmora::Scenes
