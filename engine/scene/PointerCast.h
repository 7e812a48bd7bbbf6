// Type tests and upcasts between registered types known only at run time. A registered type keeps
// a thrower that throws a pointer as a pointer to that type; catching it as T* tells whether the
// type converts to T and yields the adjusted pointer. These are the language's own rules for
// pointer conversion, so bases, interfaces and multiple inheritance need no list kept in sync.
// Only the loaders use this, never a per-frame path.
#pragma once

namespace Velmora::Scenes {

using PointerThrower = void (*)(void* pointer);

struct PointerCast {
    template <class T>
    static PointerThrower ThrowerOf() {
        return [](void* pointer) { throw static_cast<T*>(pointer); };
    }

    // Whether the thrower's type converts to T*.
    template <class T>
    static bool Is(PointerThrower thrower) {
        try {
            thrower(nullptr);
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // `pointer` (an object of the thrower's type) as a T*, or null when the type is no T.
    template <class T>
    static T* To(PointerThrower thrower, void* pointer) {
        try {
            thrower(pointer);
        } catch (T* converted) {
            return converted;
        } catch (...) {
        }
        return nullptr;
    }
};

}  // namespace Velmora::Scenes
