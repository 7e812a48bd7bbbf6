// A weak reference to a scene object or component: it reads null once the target is destroyed,
// and never points at whatever later reuses the target's memory.
//
//   Handle<EnemyController> target = FindTarget();
//   if (EnemyController* enemy = target.Get()) enemy->Hit();
#pragma once

#include <type_traits>

#include "engine/scene/Object.h"

namespace Velmora::Scenes {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) _id = AsObject(target)->Id();
    }

    T* Get() const {
        Object* object = Object::Find(_id);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(object);
        else return dynamic_cast<T*>(object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return _id == ObjectId{}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a._id == b._id; }

private:
    static const Object* AsObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) return target;
        else return dynamic_cast<const Object*>(target);
    }
    ObjectId _id;
};

}  // namespace Velmora::Scenes
