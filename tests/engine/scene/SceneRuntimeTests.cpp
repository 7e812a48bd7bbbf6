/*
 * Checks when a SceneRuntime calls its components, when destroyed objects really go, and what
 * becomes of handles, scenes and tasks meanwhile. Recorder components write their callbacks to a
 * shared journal; a test plays whole frames with Frame(), or single steps where the moment
 * matters, then drains the journal with Take() and compares the order. The task tests at the end
 * use coroutines that report through pointers to the test's own variables, because the components
 * holding them are freed along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskWait.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;

// Global, so that components can reach it without knowing the fixture. One list for all of them is
// what makes the order between components visible.
std::vector<std::string> journal;

// Writes every callback it receives to the journal as "<name>.<callback>".
class Recorder : public Component {
public:
    // The tag is passed on by AddComponent<Recorder>("a") and starts each line this component
    // writes.
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { journal.push_back(_tag + "." + what); }
    std::string _tag;
};

class SceneLifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // Plays one complete frame. The order is part of what the tests expect: new components start
    // before the fixed update, and objects marked for destruction are removed in EndOfFrame.
    void Frame() {
        runtime.BeginFrame(1.0f / 30.0f);
        runtime.FixedUpdate();
        runtime.Update();
        runtime.LateUpdate();
        runtime.EndOfFrame();
    }
    // Returns the lines and leaves the journal empty, so each comparison covers only what happened
    // since the previous call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    SceneRuntime runtime;
};

using Journal = std::vector<std::string>;

TEST_F(SceneLifecycle, ALoadCreatesEnablesAndStartsEveryObjectBeforeTheFirstUpdate) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        SceneObject& a = rt.CreateObject(scene, "A");
        a.AddComponent<Recorder>("a");
        SceneObject& b = rt.CreateObject(scene, "B", &a);
        b.AddComponent<Recorder>("b");
        // Built without callbacks: nothing may have run yet.
        EXPECT_TRUE(journal.empty());
    });
    runtime.LoadScene("Test");
    // Objects are handled one after the other, parent first: a is created and enabled before b is
    // created. Starts are missing because no frame has run yet.
    EXPECT_EQ(Take(), (Journal{"a.create", "a.enable", "b.create", "b.enable"}));
    Frame();
    // Within the frame it goes by phase instead: both start, then both get the fixed update, and
    // so on.
    EXPECT_EQ(Take(), (Journal{"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(SceneLifecycle, InactiveObjectsGetNothingUntilActivated) {
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& parent = runtime.CreateObject(scene, "Parent");
    SceneObject& child = runtime.CreateObject(scene, "Child", &parent);
    child.AddComponent<Recorder>("c");
    // The child stays active itself; it is held back only by its inactive parent.
    parent.SetActive(false);
    runtime.Activate(parent);
    Frame();
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    // The callbacks come from SetActive directly, without waiting for a frame; only the start is
    // left for the next one.
    EXPECT_EQ(Take(), (Journal{"c.create", "c.enable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"c.start", "c.fixed", "c.update", "c.late"}));

    parent.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"c.disable"}));
    parent.SetActive(true);
    // Created and started once only.
    EXPECT_EQ(Take(), (Journal{"c.enable"}));
}

TEST_F(SceneLifecycle, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    Recorder& recorder = object.AddComponent<Recorder>("r");
    // Switched off before the object is activated. Creation depends on the object alone, while
    // enabling and starting also need the component to be enabled.
    recorder.SetEnabled(false);
    runtime.Activate(object);
    Frame();
    EXPECT_EQ(Take(), (Journal{"r.create"}));
    recorder.SetEnabled(true);
    Frame();
    // The enable line was written by SetEnabled, before the frame began.
    EXPECT_EQ(Take(), (Journal{"r.enable", "r.start", "r.fixed", "r.update", "r.late"}));
}

TEST_F(SceneLifecycle, AComponentDisabledBeforeItsFirstFrameStartsOnlyOnceEnabledAgain) {
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    Recorder& recorder = object.AddComponent<Recorder>("r");
    runtime.Activate(object);
    EXPECT_EQ(Take(), (Journal{"r.create", "r.enable"}));
    recorder.SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"r.disable"}));
    // Two frames, to show that the start is not merely put off by one.
    Frame();
    Frame();
    EXPECT_EQ(Take(), Journal{}) << "its start waits while it is disabled";

    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"r.enable", "r.start", "r.fixed", "r.update", "r.late"}));
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    Frame();
    // Switching off and on again between frames repeats disable and enable but not the start.
    EXPECT_EQ(Take(), (Journal{"r.disable", "r.enable", "r.fixed", "r.update", "r.late"})) << "started once only";
}

TEST_F(SceneLifecycle, AHandleToADestroyedObjectStaysNullWhenANewObjectTakesItsSlot) {
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& doomed = runtime.CreateObject(scene, "Doomed");
    Recorder& doomedRecorder = doomed.AddComponent<Recorder>("d");
    runtime.Activate(doomed);
    // Both ids are copied while the objects still exist, since the frame after Destroy frees them.
    const ObjectId doomedId = doomed.Id();
    const ObjectId doomedRecorderId = doomedRecorder.Id();
    const Handle<SceneObject> handle(&doomed);
    const Handle<Recorder> recorderHandle(&doomedRecorder);
    runtime.Destroy(doomed);
    Frame();

    SceneObject& fresh = runtime.CreateObject(scene, "Fresh");
    Recorder& freshRecorder = fresh.AddComponent<Recorder>("f");
    // The slot table hands the freed slots out first; without that this test shows nothing.
    ASSERT_EQ(fresh.Id().Index, doomedId.Index);
    ASSERT_EQ(freshRecorder.Id().Index, doomedRecorderId.Index);
    // The slot is the same, so the generation is the one thing that tells the old id from the new.
    // That is why the old handles stay null instead of pointing at 'Fresh'.
    EXPECT_NE(fresh.Id().Generation, doomedId.Generation);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(recorderHandle);
    EXPECT_EQ(Object::Find(doomedId), nullptr);
    EXPECT_EQ(Handle<SceneObject>(&fresh).Get(), &fresh);
    EXPECT_EQ(Handle<Recorder>(&freshRecorder).Get(), &freshRecorder);
}

// Objects leave the scene's list and their components the live list by bookkeeping, not by a
// search per object: what stays must keep its order and its callbacks.
TEST_F(SceneLifecycle, RemovingObjectsKeepsTheRestInOrderAndUpdating) {
    Scene& scene = runtime.CreateScene("Test");
    Scene& other = runtime.CreateScene("Other");
    std::vector<SceneObject*> made;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        SceneObject& object = runtime.CreateObject(scene, name);
        object.AddComponent<Recorder>(name);
        made.push_back(&object);
    }
    // A child of B, expected to disappear along with it although it is never destroyed by name.
    SceneObject& child = runtime.CreateObject(scene, "B1", made[1]);
    child.AddComponent<Recorder>("B1");
    SceneObject& elsewhere = runtime.CreateObject(other, "X");
    elsewhere.AddComponent<Recorder>("X");
    // Walking the roots is enough, because activating an object includes its children.
    for (SceneObject* root : scene.RootObjects()) runtime.Activate(*root);
    runtime.Activate(elsewhere);
    Frame();
    Take();
    // Lists the objects a scene holds, children included, in the scene's own order.
    const auto names = [](const Scene& s) {
        std::vector<std::string> out;
        for (const auto& object : s.Objects()) out.push_back(object->Name());
        return out;
    };
    // Drains the journal and keeps the update lines, cut down to the name: "C.update" becomes "C".
    // The result is the order in which the live components are updated.
    const auto updates = [this] {
        Journal out;
        for (const std::string& line : Take())
            if (line.ends_with(".update")) out.push_back(line.substr(0, line.find('.')));
        return out;
    };

    runtime.Destroy(*made[1]);  // with its child
    runtime.Destroy(*made[3]);
    Frame();
    Take();
    EXPECT_EQ(names(scene), (Journal{"A", "C", "E"}));
    runtime.CreateObject(scene, "F").AddComponent<Recorder>("F");
    runtime.Activate(*scene.Find("F"));
    runtime.Destroy(*made[0]);
    // This frame removes A and starts F. Its lines are dropped so that the next frame shows
    // updates in a settled state.
    Frame();
    Take();
    Frame();
    // The live list runs across scenes in the order of activation: X was activated before F was
    // made, so it comes first. The scene's own list, checked next, does not contain X.
    EXPECT_EQ(updates(), (Journal{"C", "E", "X", "F"}));
    EXPECT_EQ(names(scene), (Journal{"C", "E", "F"}));

    // Takes effect at once, without a frame: E leaves its scene's list and appears in the
    // persistent scene.
    runtime.MarkSurviveLoads(*made[4]);
    EXPECT_EQ(names(scene), (Journal{"C", "F"}));
    EXPECT_EQ(names(runtime.PersistentScene()), Journal{"E"});
    // Takes C and F with it. E has moved out and X belongs to the other scene, so these two go on
    // updating in their old order.
    runtime.UnloadScene(scene);
    Take();
    Frame();
    EXPECT_EQ(updates(), (Journal{"E", "X"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesTurnNull) {
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& parent = runtime.CreateObject(scene, "P");
    parent.AddComponent<Recorder>("p");
    SceneObject& child = runtime.CreateObject(scene, "C", &parent);
    Recorder& childRecorder = child.AddComponent<Recorder>("c");
    runtime.Activate(parent);
    Frame();
    Take();

    Handle<SceneObject> parentHandle(&parent);
    Handle<Recorder> childHandle(&childRecorder);
    runtime.Destroy(parent);
    // A single step instead of Frame(), which would also run EndOfFrame and hide the state in
    // between.
    runtime.Update();
    // Still there, but no longer updated.
    EXPECT_TRUE(parentHandle);
    EXPECT_TRUE(Take().empty());
    runtime.EndOfFrame();
    // The whole subtree is disabled before any of it is destroyed, the parent ahead of the child
    // both times.
    EXPECT_EQ(Take(), (Journal{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(SceneLifecycle, DestroyRequestedDuringCreationSkipsEnableAndStart) {
    struct SelfDestroying : Component {
        void OnCreate() override {
            journal.push_back("create");
            // Requested from inside the first callback, so the runtime must look at the request
            // again before it goes on to enable the component.
            Runtime().Destroy(Owner());
        }
        void OnEnable() override { journal.push_back("enable"); }
        void OnStart() override { journal.push_back("start"); }
        void OnDestroy() override { journal.push_back("destroy"); }
    };
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    object.AddComponent<SelfDestroying>();
    runtime.Activate(object);
    Frame();
    // OnDisable is not overridden, so this journal says nothing about it.
    EXPECT_EQ(Take(), (Journal{"create", "destroy"}));
}

TEST_F(SceneLifecycle, ComponentAddedToALiveObjectStartsBeforeItsFirstUpdate) {
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    runtime.Activate(object);
    // The object is already active, so the component is created and enabled inside AddComponent;
    // before activation, adding one triggers no callback.
    object.AddComponent<Recorder>("late");
    EXPECT_EQ(Take(), (Journal{"late.create", "late.enable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"late.start", "late.fixed", "late.update", "late.late"}));
}

TEST_F(SceneLifecycle, UnloadingDisablesEverythingBeforeDestroyingAnything) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        rt.CreateObject(scene, "A").AddComponent<Recorder>("a");
        rt.CreateObject(scene, "B").AddComponent<Recorder>("b");
    });
    runtime.LoadScene("First");
    Frame();
    Take();
    runtime.LoadSceneAsync("Second");
    // The request alone changes nothing; the first scene stays until the next frame begins.
    EXPECT_EQ(runtime.FindScene("First") != nullptr, true);
    Frame();
    const Journal got = Take();
    // The second scene builds its own a and b in the same frame and writes the same tags. The
    // first four lines belong to the unload, which also shows that it comes before the new scene's
    // creation.
    const Journal unload(got.begin(), got.begin() + 4);
    EXPECT_EQ(unload, (Journal{"a.disable", "b.disable", "a.destroy", "b.destroy"}));
    EXPECT_EQ(runtime.FindScene("First"), nullptr);
    ASSERT_NE(runtime.FindScene("Second"), nullptr);
}

TEST_F(SceneLifecycle, ObjectsMarkedToSurviveLoadsSurvive) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        SceneObject& holder = rt.CreateObject(scene, "Holder");
        rt.CreateObject(scene, "Music", &holder).AddComponent<Recorder>("m");
    });
    Scene& first = runtime.LoadScene("First");
    SceneObject* music = first.Find("Holder/Music");
    ASSERT_NE(music, nullptr);
    // Also detaches Music from Holder, which stays behind and is unloaded with its scene.
    runtime.MarkSurviveLoads(*music);
    EXPECT_EQ(music->Parent(), nullptr);
    Handle<SceneObject> handle(music);
    runtime.LoadSceneAsync("Second");
    Frame();
    EXPECT_TRUE(handle);
    // A live handle alone could mean that the old scene was kept, so the owner is checked too.
    EXPECT_EQ(&handle->GetScene(), &runtime.PersistentScene());
}

TEST_F(SceneLifecycle, AFailingBuildKeepsTheLoadedScene) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        if (scene.Name() == "Broken") throw std::runtime_error("Broken.json: bad");
        rt.CreateObject(scene, "A").AddComponent<Recorder>("a");
    });
    runtime.LoadScene("Good");
    Take();
    // The error stays inside the runtime: Frame() has to return normally, and the old scene must
    // not have been unloaded in advance.
    runtime.LoadSceneAsync("Broken");
    Frame();
    EXPECT_NE(runtime.FindScene("Good"), nullptr);
    EXPECT_EQ(runtime.FindScene("Broken"), nullptr);
}

TEST_F(SceneLifecycle, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    struct Throwing : Component {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    // Added ahead of the recorder, so its exception comes at a point where the recorder's update
    // is still to be run.
    object.AddComponent<Throwing>();
    object.AddComponent<Recorder>("r");
    runtime.Activate(object);
    Take();
    Frame();
    EXPECT_EQ(Take(), (Journal{"r.start", "r.fixed", "r.update", "r.late"}));
}

TEST(SceneTransform, DetachKeepsTheWorldPose) {
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& parent = runtime.CreateObject(scene, "P");
    parent.GetTransform().LocalPosition = float3(10, 0, 0);
    // A quarter turn about Y takes +Z to +X. The child's offset of (0, 0, 2) thus becomes (2, 0,
    // 0), and with the parent's 10 it stands at x = 12.
    parent.GetTransform().LocalRotation = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
    SceneObject& child = runtime.CreateObject(scene, "C", &parent);
    child.GetTransform().LocalPosition = float3(0, 0, 2);
    const float3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 12, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);
    // The second argument keeps the world pose. Without a parent the local position is the world
    // position, so it changes from (0, 0, 2) to about (12, 0, 0).
    child.GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().LocalPosition.x, 12, 1e-5);
    // The dot product of two unit quaternions is 1 when they are equal. The child had no rotation
    // of its own, so it must have taken over its parent's.
    EXPECT_NEAR(glm::dot(child.GetTransform().Rotation(), parent.GetTransform().Rotation()), 1, 1e-5);
    // The path follows the hierarchy: the child is now found as a root and no longer under P.
    EXPECT_EQ(scene.Find("P/C"), nullptr);
    EXPECT_EQ(scene.Find("C"), &child);
}

}  // namespace

namespace {

using namespace Velmora::Scenes;

TEST(SceneTasks, AComponentsTasksResumeAfterUpdatesAndDieWithIt) {
    struct Waiter : Component {
        // Points at a variable of the test, so the count can still be read after the component is
        // freed.
        int* Resumed;
        explicit Waiter(int* resumed) : Resumed(resumed) {}
        void OnStart() override { StartTask(Run()); }
        Task<> Run() {
            // Has no end of its own; the task stops only when its owner goes.
            for (;;) {
                co_await NextFrame();
                ++*Resumed;
            }
        }
    };
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    int resumed = 0;
    object.AddComponent<Waiter>(&resumed);
    runtime.Activate(object);
    for (int i = 0; i < 3; ++i) {
        runtime.BeginFrame(0.1f);
        runtime.Update();
        runtime.EndOfFrame();
    }
    // Started in the first frame's OnStart, the wait ends at that frame's task step, after updates.
    EXPECT_EQ(resumed, 3);
    runtime.Destroy(object);
    runtime.EndOfFrame();
    // One more frame after the component is freed: the count must stay at 3, and no task may be
    // left waiting.
    runtime.BeginFrame(0.1f);
    runtime.Update();
    EXPECT_EQ(resumed, 3);
    EXPECT_EQ(runtime.Tasks().TaskCount(), 0u);
}

// A wait that ends in the frame its owner is asked to go must not resume it: the component is only
// freed at the end of the frame, and a task running on it then acts for something already gone.
TEST(SceneTasks, ATaskWhoseOwnerIsAskedToGoIsNeverResumedAgain) {
    struct Waiter : Component {
        int* Resumed;
        explicit Waiter(int* resumed) : Resumed(resumed) {}
        void OnStart() override { StartTask(Run()); }
        Task<> Run() {
            // Longer than one step of 0.1 but shorter than two, so the wait outlasts the first
            // frame and would be over in the second.
            co_await Delay(0.15f);
            ++*Resumed;
        }
    };
    // Destroys the task's owner once through its parent object and once as a component on its own.
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        SceneRuntime runtime;
        Scene& scene = runtime.CreateScene("Test");
        SceneObject& object = runtime.CreateObject(scene, "O");
        // The waiter sits on the child, so in the first round the request reaches it only through
        // the hierarchy.
        SceneObject& child = runtime.CreateObject(scene, "C", &object);
        int resumed = 0;
        Waiter& waiter = child.AddComponent<Waiter>(&resumed);
        runtime.Activate(object);
        runtime.BeginFrame(0.1f);
        runtime.Update();  // starts the task; its wait ends at the second frame's task step
        runtime.EndOfFrame();

        runtime.BeginFrame(0.1f);
        if (wholeObject) runtime.Destroy(object);  // the child goes with it
        else runtime.Destroy(waiter);
        // The request comes before this step, in which the wait would have ended; only the request
        // keeps the task from resuming.
        runtime.Update();
        EXPECT_EQ(resumed, 0);
        // Already zero before EndOfFrame: the task is dropped during the update, ahead of the
        // component being freed.
        EXPECT_EQ(runtime.Tasks().TaskCount(), 0u);
        runtime.EndOfFrame();
    }
}

TEST(SceneTasks, ATaskThatAsksForItsOwnersDestructionRunsOnlyToItsNextWait) {
    struct Leaver : Component {
        std::vector<std::string>* Trace;
        explicit Leaver(std::vector<std::string>* trace) : Trace(trace) {}
        void OnStart() override { StartTask(Run()); }
        Task<> Run() {
            // Leaves OnStart first, so that the request below is made from a resumed task.
            co_await NextFrame();
            // Does not interrupt the running coroutine: the next line is still carried out, and
            // the task ends at the wait that follows.
            Runtime().Destroy(Owner());
            Trace->push_back("asked");
            co_await NextFrame();
            Trace->push_back("resumed");
        }
    };
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
    SceneObject& object = runtime.CreateObject(scene, "O");
    std::vector<std::string> trace;
    object.AddComponent<Leaver>(&trace);
    runtime.Activate(object);
    // The request is made in the first frame; the other three give the second wait ample time to
    // end if the task were still alive.
    for (int i = 0; i < 4; ++i) {
        runtime.BeginFrame(0.1f);
        runtime.Update();
        runtime.EndOfFrame();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"asked"}));
    EXPECT_EQ(runtime.Tasks().TaskCount(), 0u);
}

}  // namespace
