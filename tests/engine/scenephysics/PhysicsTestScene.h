// A scene runtime with a physics world, for the scene physics tests: objects made in code, a
// listener that writes trigger events to a journal, and fixed steps of 1/60 s.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scenephysics/Collider.h"
#include "engine/scenephysics/ITriggerListener.h"
#include "engine/scenephysics/PhysicsWorld.h"

namespace Velmora::Tests::ScenePhysicsSupport {

using namespace Velmora::Scenes;
using namespace Velmora::ScenePhysics;

constexpr float Step = 1.0f / 60.0f;

// Writes "<object> enter|stay|exit <other collider's object>".
class TriggerJournal : public Component, public ITriggerListener {
public:
    explicit TriggerJournal(std::vector<std::string>& journal) : _journal(&journal) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) { _journal->push_back(Name() + " " + what + " " + other.Name()); }
    std::vector<std::string>* _journal;
};

struct PhysicsScene {
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Physics");
    PhysicsWorld world{runtime};
    std::vector<std::string> journal;

    // An object at `position` that gets its callbacks once Activate is called on it (or its root).
    SceneObject& Object(std::string name, float3 position = float3(0.0f), SceneObject* parent = nullptr) {
        SceneObject& object = runtime.CreateObject(scene, std::move(name), parent);
        object.GetTransform().LocalPosition = position;
        return object;
    }
    TriggerJournal& Listen(SceneObject& object) { return object.AddComponent<TriggerJournal>(journal); }
    void Activate(SceneObject& object) { runtime.Activate(object); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(Step);
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

}  // namespace Velmora::Tests::ScenePhysicsSupport
