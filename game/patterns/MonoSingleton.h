// MonoSingleton<T>: base of scene-side services that many scripts reach without a reference
// (sound, haptics, the warning panel...). The first T created registers itself; any later T
// removes its whole scene object when it is created, so placing a service in several scenes is
// safe. Instance() never creates anything: it is null until a T is created and again once the
// registered object has been destroyed (the runtime destroys at the end of the frame, so an
// object whose destruction was requested stays the instance until then).
//
//   class SoundManager final : public Patterns::MonoSingleton<SoundManager> {
//   protected:
//       void OnCreate() override {
//           MonoSingleton::OnCreate();
//           if (IsDestroyRequested()) return;  // a duplicate: skip our own set-up
//           ...
//       }
//   };
//   if (SoundManager* sound = SoundManager::Instance()) sound->Play(...);
//
// Main thread only.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Patterns {

template <class T>
class MonoSingleton : public Scenes::Component {
public:
    // The registered T, or null.
    static T* Instance() { return instance.Get(); }

    // Set by the designer: the registered instance moves to the top level and survives scene loads.
    bool dontDestroyOnLoad = false;

protected:
    // The registration step. Subclasses that add creation work call this first.
    void OnCreate() override {
        if (instance.Get()) {
            Runtime().Destroy(Owner());
            return;
        }
        instance = Scenes::Handle<T>(static_cast<T*>(this));
        if (dontDestroyOnLoad) Runtime().MarkSurviveLoads(Owner());
    }

private:
    // One per T, so two services never share an instance.
    static inline Scenes::Handle<T> instance;
};

}  // namespace Velmora::Patterns
