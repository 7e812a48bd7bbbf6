// The callbacks that clip events call on an animator's object, registered by function name and
// component type at start-up:
//
//   AnimationEvents::Register<AnimationEventHandler>("TriggerEvent", &AnimationEventHandler::TriggerEvent);
//
// Send(object, "TriggerEvent") then calls TriggerEvent on every component of the object that is
// an AnimationEventHandler (or derives from one), active and enabled, and not being destroyed.
// Receivers are looked up at each call, so nothing holds on to a component that goes away.
// Registering a name again for the same type replaces the method. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Scenes {
class SceneObject;
}

namespace Velmora::Animation {

class AnimationEvents {
public:
    template <class T>
    static void Register(const std::string& function, void (T::*method)()) {
        static_assert(std::is_base_of_v<Scenes::Component, T>, "receivers are scene components");
        Add(function, typeid(T), [method](Scenes::Component& component) {
            T* receiver = dynamic_cast<T*>(&component);
            if (!receiver) return false;
            (receiver->*method)();
            return true;
        });
    }

    // Calls the function on the object's receivers, in component order; returns how many it called.
    static int Send(Scenes::SceneObject& object, std::string_view function);

private:
    // Calls the method when the component is of the entry's type; says whether it was.
    using Call = std::function<bool(Scenes::Component&)>;
    struct Entry {
        std::type_index Type;
        Call Invoke;
    };

    static void Add(const std::string& function, std::type_index type, Call call);
    static std::map<std::string, std::vector<Entry>, std::less<>>& Entries();
};

}  // namespace Velmora::Animation
