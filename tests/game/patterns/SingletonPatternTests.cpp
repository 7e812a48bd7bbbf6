/*
 * Checks the singleton tied to a scene object and the plain one: who becomes the instance, what
 * happens to a duplicate, and when the instance is gone. The scene tests build objects in their
 * own runtime, activate them and step frames by hand, since registration shows after Activate and
 * removal after EndOfFrame. A service placed under a parent becomes active with that parent, which
 * leaves room to set things up first. The remaining tests let threads race for a plain singleton
 * and capture the log lines of the sample components.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "game/patterns/MonoSingleton.h"
#include "game/patterns/Singleton.h"
#include "game/patterns/examples/SampleMonoSingletonClass.h"
#include "game/patterns/examples/SampleObject.h"
#include "support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using Patterns::MonoSingleton;

// Each class passes itself as the template argument, which is what gives it an instance of its
// own.
class Service final : public MonoSingleton<Service> {};
class OtherService final : public MonoSingleton<OtherService> {};

class MonoSingletonTest : public ::testing::Test {
protected:
    // The flag is set before activation because it is acted on when the object becomes active.
    // With a parent given, nothing is activated here; the test has to activate the parent itself.
    SceneObject& Spawn(const char* name, bool dontDestroyOnLoad = false, SceneObject* parent = nullptr) {
        SceneObject& object = runtime.CreateObject(scene, name, parent);
        object.AddComponent<Service>().dontDestroyOnLoad = dontDestroyOnLoad;
        if (!parent) runtime.Activate(object);
        return object;
    }
    // Requested destructions are carried out in EndOfFrame, so a test that expects an object to be
    // gone has to run this first.
    void Frame() {
        runtime.BeginFrame(1.0f / 30.0f);
        runtime.Update();
        runtime.EndOfFrame();
    }

    // The runtime must stay declared before the scene: members are initialised in this order, and
    // the scene reference comes from the runtime.
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
};

TEST_F(MonoSingletonTest, TheFirstCreatedIsTheInstanceAndADuplicateRemovesItsWholeObject) {
    SceneObject& first = Spawn("First");
    SceneObject& second = runtime.CreateObject(scene, "Second");
    SceneObject& secondChild = runtime.CreateObject(scene, "Child", &second);
    second.AddComponent<Service>();
    runtime.Activate(second);
    EXPECT_EQ(Service::Instance(), first.GetComponent<Service>());
    // Activation only marks the duplicate and its child; both can still be inspected here. After
    // the frame below they are gone, so they are looked up by name and no longer through these
    // references.
    EXPECT_TRUE(second.IsDestroyRequested());
    EXPECT_TRUE(secondChild.IsDestroyRequested());

    Frame();
    EXPECT_EQ(runtime.FindObject("Second"), nullptr);
    EXPECT_EQ(runtime.FindObject("Child"), nullptr);
    EXPECT_EQ(Service::Instance(), first.GetComponent<Service>());
}

TEST_F(MonoSingletonTest, InstanceIsNullOnceTheRegisteredObjectIsDestroyedUntilANewOneIsCreated) {
    // The instance is kept per type, not per runtime, so this also needs services of earlier
    // runtimes to have let go of it.
    EXPECT_EQ(Service::Instance(), nullptr);
    SceneObject& first = Spawn("First");
    runtime.Destroy(first);
    // Destruction waits for the end of the frame; until then the object is still the instance.
    EXPECT_NE(Service::Instance(), nullptr);
    Frame();
    EXPECT_EQ(Service::Instance(), nullptr);

    SceneObject& next = Spawn("Next");
    EXPECT_EQ(Service::Instance(), next.GetComponent<Service>());
    EXPECT_FALSE(next.IsDestroyRequested());
}

TEST_F(MonoSingletonTest, DontDestroyOnLoadMakesTheInstanceARootThatSurvivesLoads) {
    SceneObject& parent = runtime.CreateObject(scene, "Parent");
    SceneObject& keeper = Spawn("Keeper", true, &parent);
    // The positions are set before activation so that the move to the root has something to
    // preserve: (1, 2, 3) plus (1, 0, 0) is (2, 2, 3) in the world, where keeping only the local
    // position would give (1, 0, 0).
    parent.GetTransform().LocalPosition = float3(1, 2, 3);
    keeper.GetTransform().LocalPosition = float3(1, 0, 0);
    runtime.Activate(parent);

    EXPECT_EQ(keeper.Parent(), nullptr);
    EXPECT_TRUE(keeper.SurvivesLoads());
    EXPECT_EQ(keeper.GetTransform().Position(), float3(2, 2, 3));

    // The next scene brings its own copy of the service; the one kept from before stays in charge.
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& next) { rt.CreateObject(next, "Brought").AddComponent<Service>(); });
    runtime.LoadScene("Next");
    Frame();
    EXPECT_EQ(runtime.FindObject("Parent"), nullptr);
    EXPECT_EQ(runtime.FindObject("Brought"), nullptr);
    // Asserted, because the next line uses the keeper reference, which is valid only if the object
    // survived the load.
    ASSERT_NE(runtime.FindObject("Keeper"), nullptr);
    EXPECT_EQ(Service::Instance(), keeper.GetComponent<Service>());
}

// The check for a duplicate wins over the flag: the object is not detached from its parent or kept
// across loads, only marked for destruction.
TEST_F(MonoSingletonTest, ADuplicateWithDontDestroyOnLoadStaysWhereItIsAndGoes) {
    Spawn("First");
    SceneObject& parent = runtime.CreateObject(scene, "Parent");
    SceneObject& duplicate = Spawn("Duplicate", true, &parent);
    runtime.Activate(parent);
    EXPECT_EQ(duplicate.Parent(), &parent);
    EXPECT_FALSE(duplicate.SurvivesLoads());
    EXPECT_TRUE(duplicate.IsDestroyRequested());
}

TEST_F(MonoSingletonTest, EachTypeHasItsOwnInstance) {
    SceneObject& service = Spawn("Service");
    SceneObject& other = runtime.CreateObject(scene, "Other");
    other.AddComponent<OtherService>();
    runtime.Activate(other);
    EXPECT_FALSE(other.IsDestroyRequested());
    EXPECT_EQ(Service::Instance(), service.GetComponent<Service>());
    EXPECT_EQ(OtherService::Instance(), other.GetComponent<OtherService>());
}

// Atomic, so that constructions on several threads at once would all be counted.
std::atomic<int> constructions{0};

class Counted final : public Patterns::Singleton<Counted> {
public:
    Counted() { ++constructions; }
};

TEST(PlainSingleton, ManyThreadsAskingAtOnceGetOneInstanceMadeOnce) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(16, nullptr);
    // The threads spin on this flag until all of them have been started, which makes their first
    // calls overlap. Each writes its own element of a vector that is already full size, so no lock
    // is needed.
    std::atomic<bool> go{false};
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = &Counted::Instance();
        });
    go = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(constructions, 1);
    for (Counted* instance : seen) EXPECT_EQ(instance, &Counted::Instance());
}

TEST(SingletonSamples, SampleObjectGreetsBothSingletonsBeforeItsFirstFrame) {
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& mono = runtime.CreateObject(scene, "Sampler");
    mono.AddComponent<Patterns::Examples::SampleMonoSingletonClass>();
    runtime.Activate(mono);
    SceneObject& caller = runtime.CreateObject(scene, "Caller");
    caller.AddComponent<Patterns::Examples::SampleObject>();
    runtime.Activate(caller);

    // Capturing starts after both objects are active, so the lines expected below are written
    // while the frame runs.
    Tests::LogCapture log;
    runtime.BeginFrame(1.0f / 30.0f);
    runtime.Update();
    // A second update adds no lines, which shows that the greeting is given once and not on each
    // update.
    runtime.Update();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SampleSingleton Message : Game is started!",
                                                     "SampleMonoSingleton Message  (Sampler): Game is started!"}));
}

// No scene sample exists here, so its greeting is left out without failing and the plain one is
// still given.
TEST(SingletonSamples, SampleObjectWithoutTheSceneSampleOnlyGreetsThePlainOne) {
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& caller = runtime.CreateObject(scene, "Caller");
    caller.AddComponent<Patterns::Examples::SampleObject>();
    runtime.Activate(caller);

    Tests::LogCapture log;
    runtime.BeginFrame(1.0f / 30.0f);
    runtime.Update();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SampleSingleton Message : Game is started!"}));
}

}  // namespace
