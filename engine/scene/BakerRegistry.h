// Which baker turns which authoring component into entity data. The game registers its pairs at
// start-up; the scene baker looks each component of a baked object up here.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Scenes {

class BakerRegistry {
public:
    using BakeFunction = void (*)(const Component& authoring, BakingContext& context);

    template <class TAuthoring, class TBaker>
    static void Register() {
        static_assert(std::is_base_of_v<Component, TAuthoring>, "authoring types are scene components");
        static_assert(std::is_base_of_v<Baker<TAuthoring>, TBaker>, "the baker must bake this authoring type");
        Entries()[std::type_index(typeid(TAuthoring))] = [](const Component& authoring, BakingContext& context) {
            TBaker baker;
            baker.Run(static_cast<const TAuthoring&>(authoring), context);
        };
    }

    // The bake function for a component's dynamic type, or null when it has no baker.
    static BakeFunction Find(const Component& component) {
        const auto it = Entries().find(std::type_index(typeid(component)));
        return it == Entries().end() ? nullptr : it->second;
    }

private:
    static std::unordered_map<std::type_index, BakeFunction>& Entries() {
        static std::unordered_map<std::type_index, BakeFunction> entries;
        return entries;
    }
};

}  // namespace Velmora::Scenes
