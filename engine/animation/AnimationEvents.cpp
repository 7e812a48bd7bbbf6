#include "engine/animation/AnimationEvents.h"

#include "engine/scene/SceneObject.h"

namespace Velmora::Animation {

std::map<std::string, std::vector<AnimationEvents::Entry>, std::less<>>& AnimationEvents::Entries() {
    static std::map<std::string, std::vector<Entry>, std::less<>> entries;
    return entries;
}

void AnimationEvents::Add(const std::string& function, std::type_index type, Call call) {
    std::vector<Entry>& entries = Entries()[function];
    for (Entry& entry : entries) {
        if (entry.Type != type) continue;
        entry.Invoke = std::move(call);
        return;
    }
    entries.push_back({type, std::move(call)});
}

int AnimationEvents::Send(Scenes::SceneObject& object, std::string_view function) {
    const auto found = Entries().find(function);
    if (found == Entries().end()) return 0;
    const std::vector<Entry>& entries = found->second;
    int called = 0;
    // By index, over both lists: a receiver may add components to the object (removal waits for
    // the end of the frame) or register more callbacks while it runs; what it adds waits for the
    // next event.
    const size_t componentCount = object.Components().size();
    const size_t entryCount = entries.size();
    for (size_t i = 0; i < componentCount; ++i) {
        Scenes::Component& component = *object.Components()[i];
        for (size_t j = 0; j < entryCount; ++j) {
            // Checked before every call: the previous one may have disabled or destroyed it.
            if (!component.IsActiveAndEnabled() || component.IsDestroyRequested()) break;
            if (entries[j].Invoke(component)) ++called;
        }
    }
    return called;
}

}  // namespace Velmora::Animation
