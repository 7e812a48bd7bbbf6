/*
 * Writes JSON scenes, templates and resources into an asset tree, loads them through SceneRuntime
 * with SceneLoader's builder, and checks either the objects that result or the exact place an
 * error names. The refusal tests run tables of broken files under one scene name, and count
 * constructed components to show that a file is checked before anything is made from it. The last
 * tests load the scene kept with the project and call JsonReader directly to pin down its nesting
 * limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/JsonReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/engine/scene/AssetTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using namespace Velmora::Tests::SceneFiles;

class SceneFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Files name component types by text, so the types have to be registered before a scene is
        // loaded.
        RegisterTypes();
        // The journal is static and would otherwise still hold lines from an earlier test.
        Probe::Journal.clear();
        runtime.SetSceneBuilder(SceneLoader::Builder());
    }

    // The error LoadScene throws for the named scene, or a failure when it loads.
    std::string LoadError(const std::string& name) {
        // Only AssetError is caught; an exception of another type escapes and fails the test by
        // itself.
        try {
            runtime.LoadScene(name);
        } catch (const AssetError& error) {
            return error.what();
        }
        // ADD_FAILURE rather than FAIL, because FAIL returns without a value and cannot be used in
        // a function that returns a string.
        ADD_FAILURE() << "scene " << name << " loaded";
        return {};
    }

    AssetTree assets;
    SceneRuntime runtime;
};

// Compares by component with a small tolerance, since rotated vectors carry rounding errors.
// Values copied straight from the file are compared exactly instead.
void ExpectNear(const float3& actual, const float3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(SceneFile, BuildsNestedObjectsWithEveryFieldKindAndResolvedReferences) {
    // The template and the resource have to exist although no test object is spawned from the
    // template: a reference to a missing one is refused when the scene loads.
    assets.Write("Templates/Enemies/Crab.json", R"({"name": "Crab", "components": [{"type": "TestMarker", "Value": 3}]})");
    assets.Write("Resources/Tuning/Player.json", R"({"type": "TestTuning", "MaxXp": 20, "Steps": [1, 2, 3]})");
    // Several values sit on an edge. Big is 2^53 + 1, which a double cannot hold, so reading it
    // through one would give ...992. Small is the largest uint8. Kind is given once by name and
    // once by number. A rotation of three numbers is in degrees, one of four is a quaternion in
    // the order x, y, z, w: 0.7071068 is the sine and cosine of 45 degrees, half of the 90 degree
    // turn.
    assets.Write("Scenes/Main.json", R"({
      "name": "Main",
      "objects": [
        { "name": "Canvas", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
          "children": [
            { "name": "Panel", "active": false, "rotation": [0, 0.7071068, 0, 0.7071068],
              "components": [ { "type": "TestMarker", "Value": 42 }, { "type": "TestTagged", "Number": 9 } ] } ] },
        { "name": "Holder",
          "components": [ { "type": "TestEverything",
            "Flag": true, "Count": -5, "Big": 9007199254740993, "Small": 255, "Speed": 1.5, "Precise": 0.1,
            "Label": "hi", "Kind": "Rare", "Uv": [1, 2], "Offset": [1, 2, 3], "Tint": [1, 2, 3, 4], "Turn": [90, 0, 0],
            "Counts": [4, 5], "Names": ["a", "b"], "Limit": 3.5, "Special": null,
            "Drops": [ { "Id": 1, "Kind": 5, "Template": { "template": "Enemies/Crab" } }, { "Id": 2, "Chance": 0.25 } ],
            "Target": { "ref": "Canvas/Panel" }, "TargetMarker": { "ref": "Canvas/Panel" },
            "TargetTagged": { "ref": "Canvas/Panel" },
            "Spawn": { "template": "Enemies/Crab" }, "Settings": { "asset": "Tuning/Player" } } ] }
      ]
    })");

    Scene& scene = runtime.LoadScene("Main");

    ASSERT_EQ(scene.RootObjects().size(), 2u);
    SceneObject* canvas = scene.Find("Canvas");
    SceneObject* panel = scene.Find("Canvas/Panel");
    // Stops here if a path finds nothing, as both pointers are used below.
    ASSERT_TRUE(canvas && panel);
    EXPECT_EQ(panel->Parent(), canvas);
    EXPECT_FALSE(panel->ActiveSelf());
    ExpectNear(canvas->GetTransform().LocalPosition, {1, 2, 3});
    ExpectNear(canvas->GetTransform().LocalScale, {2, 2, 2});
    // Yaw of 90 degrees turns forward (+Z) to the right (+X), in both notations.
    ExpectNear(canvas->GetTransform().Forward(), {1, 0, 0});
    // Uses the local rotation on purpose: Panel sits under Canvas, which is turned by 90 degrees
    // itself, so its world rotation would come to 180.
    ExpectNear(panel->GetTransform().LocalRotation * float3(0, 0, 1), {1, 0, 0});

    // Holder is taken as present; a missing component is caught by the assertion that follows.
    const auto* all = scene.Find("Holder")->GetComponent<Everything>();
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->Flag);
    EXPECT_EQ(all->Count, -5);
    EXPECT_EQ(all->Big, 9007199254740993);
    EXPECT_EQ(all->Small, 255);
    EXPECT_EQ(all->Speed, 1.5f);
    // An exact comparison with the double: a value that had passed through a float would differ
    // from 0.1.
    EXPECT_EQ(all->Precise, 0.1);
    EXPECT_EQ(all->Label, "hi");
    EXPECT_EQ(all->Kind, Rarity::Rare);
    EXPECT_EQ(all->Uv, float2(1, 2));
    EXPECT_EQ(all->Offset, float3(1, 2, 3));
    EXPECT_EQ(all->Tint, float4(1, 2, 3, 4));
    ExpectNear(all->Turn * float3(0, 0, 1), {0, -1, 0});  // pitch of 90 degrees looks down
    EXPECT_EQ(all->Counts, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(all->Names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(all->Limit, 3.5f);
    EXPECT_FALSE(all->Special.has_value());
    ASSERT_EQ(all->Drops.size(), 2u);
    EXPECT_EQ(all->Drops[0].Id, 1);
    EXPECT_EQ(all->Drops[0].Kind, Rarity::Legend);     // by value
    EXPECT_EQ(all->Drops[0].Chance, 0.5f);             // left out: the constructor's value
    EXPECT_EQ(all->Drops[0].Template.Path, "Enemies/Crab");
    EXPECT_EQ(all->Drops[1].Chance, 0.25f);
    // The second drop has no Template key, and a reference that is left out stays empty.
    EXPECT_TRUE(all->Drops[1].Template.IsEmpty());

    // The three fields hold the same path, "Canvas/Panel". The type of the field decides what it
    // resolves to: the object itself, its Marker, or the component that answers Tag() with the
    // Number 9 from the file.
    EXPECT_EQ(all->Target.Get(), panel);
    EXPECT_EQ(all->TargetMarker.Get(), panel->GetComponent<Marker>());
    ASSERT_TRUE(all->TargetTagged);
    EXPECT_EQ(all->TargetTagged->Tag(), 9);
    EXPECT_EQ(all->Spawn.Path, "Enemies/Crab");
    ASSERT_TRUE(all->Settings);
    // Compares addresses: the field and a direct load must share one object, not hold two equal
    // copies.
    EXPECT_EQ(all->Settings.Get(), Resources::Load<Tuning>("Tuning/Player").get());
    EXPECT_EQ(all->Settings->MaxXp, 20);
}

TEST_F(SceneFile, FieldsAndForwardReferencesAreInPlaceBeforeTheFirstCallback) {
    // A refers to B, which comes later in the file, and B refers back to A. Neither order of
    // creation could satisfy both, so references have to be resolved once both objects exist.
    assets.Write("Scenes/Pair.json", R"({"name": "Pair", "objects": [
      { "name": "A", "components": [ { "type": "TestProbe", "Value": 5, "Partner": { "ref": "B" } } ] },
      { "name": "B", "components": [ { "type": "TestProbe", "Value": 6, "Partner": { "ref": "A" } } ] }
    ]})");

    runtime.LoadScene("Pair");

    // Each line contains the probe's value and its partner's name, so it can only look like this
    // if both were set when it was written. No frame has been run; the lines come from the load
    // alone.
    EXPECT_EQ(Probe::Journal, (std::vector<std::string>{"A 5 -> B", "B 6 -> A"}));
}

// Each case holds one problem in an otherwise good file whose object "Root/Child" carries a valid
// component ahead of the bad one: a refused file must make no component at all.
TEST_F(SceneFile, RefusesABadComponentNamingFileObjectComponentAndField) {
    // `component` is pasted into the scene as the second entry of the component list. The
    // fragments in `expected` must all occur in the error, in any order.
    struct Case {
        std::string component;
        std::vector<std::string> expected;
    };
    // The numbers lie just past a limit where that matters: 2147483648 is 2^31, one more than an
    // int32 holds, and 1e39 exceeds the largest float of about 3.4e38. The quaternion [0, 0, 0, 2]
    // has length 2 instead of 1. A component without a type has no name to report, so it appears
    // by its index: components[1], as a valid one stands at index 0. Errors inside lists carry the
    // index as well, as in Drops[1].Kind.
    const std::vector<Case> cases = {
        {R"({"type": "NoSuchThing"})", {"component 'NoSuchThing'", "unknown component type"}},
        {R"({"type": "TestDrop"})", {"component 'TestDrop'", "not a component type"}},
        {R"({"Count": 1})", {"field 'components[1]'", "needs a \"type\""}},
        {R"({"type": "TestEverything", "Cont": 1})", {"field 'Cont'", "no such field in TestEverything"}},
        {R"({"type": "TestEverything", "Count": "five"})", {"field 'Count'", "expected an integer, got \"five\""}},
        {R"({"type": "TestEverything", "Count": 1.5})", {"field 'Count'", "expected an integer, got 1.5"}},
        {R"({"type": "TestEverything", "Flag": 1})", {"field 'Flag'", "expected a boolean"}},
        {R"({"type": "TestEverything", "Label": 3})", {"field 'Label'", "expected a string"}},
        {R"({"type": "TestEverything", "Count": 2147483648})", {"field 'Count'", "2147483648 is out of range for int32"}},
        {R"({"type": "TestEverything", "Small": -1})", {"field 'Small'", "-1 is out of range for uint8"}},
        {R"({"type": "TestEverything", "Speed": 1e39})", {"field 'Speed'", "out of range for float"}},
        {R"({"type": "TestEverything", "Kind": "Epic"})", {"field 'Kind'", "unknown Rarity 'Epic' (one of Common, Rare, Legend)"}},
        {R"({"type": "TestEverything", "Kind": 3})", {"field 'Kind'", "3 is not a value of Rarity"}},
        {R"({"type": "TestEverything", "Drops": [{"Id": 1}, {"Kind": "Nope"}]})", {"field 'Drops[1].Kind'", "unknown Rarity 'Nope'"}},
        {R"({"type": "TestEverything", "Drops": [{"Id": 1, "Idd": 2}]})", {"field 'Drops[0].Idd'", "no such field in TestDrop"}},
        {R"({"type": "TestEverything", "Counts": [1, "2"]})", {"field 'Counts[1]'", "expected an integer"}},
        {R"({"type": "TestEverything", "Offset": [1, 2]})", {"field 'Offset'", "expected an array of 3 numbers"}},
        {R"({"type": "TestEverything", "Offset": [1, true, 3]})", {"field 'Offset[1]'", "expected a number"}},
        {R"({"type": "TestEverything", "Turn": [0, 0, 0, 2]})", {"field 'Turn'", "not a unit quaternion"}},
        {R"({"type": "TestEverything", "Target": {"ref": "Root/Nobody"}})", {"field 'Target'", "reference 'Root/Nobody' resolves to nothing"}},
        {R"({"type": "TestEverything", "Target": "Root"})", {"field 'Target'", "expected {\"ref\": \"<path>\"} or null"}},
        {R"({"type": "TestEverything", "TargetMarker": {"ref": "Root"}})", {"field 'TargetMarker'", "the object has no TestMarker component"}},
        {R"({"type": "TestEverything", "Target": {"ref": "Root/Twin"}})", {"field 'Target'", "'Root/Twin' is ambiguous: 2 objects"}},
        {R"({"type": "TestEverything", "Spawn": {"template": "Enemies/Ghost"}})", {"field 'Spawn'", "not found: Enemies/Ghost"}},
        {R"({"type": "TestEverything", "Spawn": {"template": "../Scenes/Bad"}})", {"field 'Spawn'", "not found: ../Scenes/Bad"}},
        {R"({"type": "TestEverything", "Drops": [{"Template": {"template": "Broken"}}]})",
         {"field 'Drops[0].Template'", "Templates/Broken.json: object 'Broken', component 'TestMarker', field 'Value'"}},
        {R"({"type": "TestEverything", "Settings": {"asset": "Nope"}})", {"field 'Settings'", "not found: Nope"}},
        {R"({"type": "TestEverything", "Settings": {"asset": "Buff"}})", {"field 'Settings'", "is a TestBuffEffect, not a TestTuning"}},
    };
    // A template that is broken itself. The scene's error must name the field that refers to it
    // and also contain the place inside the template file.
    assets.Write("Templates/Broken.json", R"({"name": "Broken", "components": [{"type": "TestMarker", "Value": "x"}]})");
    // A valid resource of the wrong type, so that the type check is reached and not the one for a
    // missing file.
    assets.Write("Resources/Buff.json", R"({"type": "TestBuffEffect", "Power": 2})");
    assets.Write("Scenes/Good.json", R"({"name": "Good", "objects": [{"name": "Kept"}]})");
    // Loaded first, so that there is an active scene which each refused load has to leave in
    // place.
    runtime.LoadScene("Good");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // The two children named Twin make the path "Root/Twin" ambiguous, which one case needs;
        // the others do not refer to it.
        assets.Write("Scenes/Bad.json", R"({"name": "Bad", "objects": [
          { "name": "Root", "children": [
            { "name": "Twin" }, { "name": "Twin" },
            { "name": "Child", "components": [ { "type": "TestCounted" }, )" + c.component + R"( ] } ] } ]})");
        // A static count shared by the cases, so it starts again from zero before each load.
        Counted::Made = 0;

        const std::string error = LoadError("Bad");

        EXPECT_TRUE(error.starts_with("Scenes/Bad.json: object 'Root/Child', ")) << error;
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
        // The TestCounted entry is valid and comes first, so a loader that built components while
        // reading would have made one by now.
        EXPECT_EQ(Counted::Made, 0);
        // Checked for null before the name is read, and fatal because of that.
        ASSERT_NE(runtime.ActiveScene(), nullptr);
        EXPECT_EQ(runtime.ActiveScene()->Name(), "Good");
    }
}

TEST_F(SceneFile, RefusesABadFileOrObjectShape) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Seventy arrays around a zero. Together with the five levels of objects and arrays that
    // enclose the value in the scene, that makes 75 and goes well past the limit of 64.
    std::string deep = "0";
    for (int i = 0; i < 70; ++i) deep = "[" + deep + "]";
    // In the first case the stray brace is the 17th character of the second line, counting the two
    // spaces of indentation. An object without a usable name is reported by its place, as
    // objects[0] or A/children[0]; 'A/B' is refused because the slash separates the parts of a
    // path. The last text is 16 MiB of spaces plus two characters, so just over the size limit,
    // though its JSON would be well formed.
    const std::vector<Case> cases = {
        {"{\"name\": \"Bad\",\n  \"objects\": [1,}", "Scenes/Bad.json: malformed JSON: parse error at line 2, column 17"},
        {R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "TestCounted", "Value": )" + deep + "}]}]}",
         "Scenes/Bad.json: nesting deeper than 64 levels"},
        {R"({"name": "Bad", "objects": [], "objects": []})", "Scenes/Bad.json: duplicate key 'objects'"},
        {R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "TestCounted", "Value": 1, "Value": 2}]}]})",
         "Scenes/Bad.json: duplicate key 'Value'"},
        {R"({"name": "Other", "objects": []})", "Scenes/Bad.json: field 'name': expected \"Bad\", the file's own name"},
        {R"({"name": "Bad", "things": []})", "Scenes/Bad.json: field 'things': unknown key"},
        {R"([1, 2])", "Scenes/Bad.json: a scene file is an object"},
        {R"({"name": "Bad", "objects": [{"name": "A", "children": [{"active": true}]}]})",
         "Scenes/Bad.json: object 'A/children[0]', field 'name': every object needs a name"},
        {R"({"name": "Bad", "objects": [{"name": "A/B"}]})", "Scenes/Bad.json: object 'objects[0]', field 'name': 'A/B' is no object name"},
        {R"({"name": "Bad", "objects": [{"name": "A", "colour": "red"}]})", "Scenes/Bad.json: object 'A', field 'colour': unknown key"},
        {R"({"name": "Bad", "objects": [{"name": "A", "position": [0, "up", 0]}]})",
         "Scenes/Bad.json: object 'A', field 'position[1]': expected a number"},
        {R"({"name": "Bad", "objects": [{"name": "A", "rotation": [0, 0]}]})", "Scenes/Bad.json: object 'A', field 'rotation': expected [x, y, z] in degrees"},
        {R"({"name": "Bad", "objects": [{"name": "A", "active": "yes"}]})", "Scenes/Bad.json: object 'A', field 'active': expected a boolean"},
        {R"({"name": "Bad", "objects": [{"name": "A", "children": {}}]})", "Scenes/Bad.json: object 'A', field 'children': expected an array"},
        {std::string(16u << 20, ' ') + "{}", "Scenes/Bad.json: larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        assets.Write("Scenes/Bad.json", c.text);
        Counted::Made = 0;

        const std::string error = LoadError("Bad");

        // Compares only the beginning, which leaves room for further detail after the expected
        // words, such as the JSON parser's own explanation.
        EXPECT_TRUE(error.starts_with(c.expected)) << error;
        EXPECT_EQ(Counted::Made, 0);
    }
}

TEST_F(SceneFile, SceneNamesResolveOnlyInsideTheSceneFolder) {
    // A real file outside the scene folder, so the second name below fails because of where it
    // points and not because nothing is there.
    assets.Write("Resources/Secret.json", R"({"name": "Secret", "objects": []})");
    for (const std::string name : {"Missing", "../Resources/Secret", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        // A missing scene, a path leading out of the folder and an absolute path get the same
        // answer, which repeats the name as it was asked for.
        EXPECT_EQ(LoadError(name), "not found: " + name);
    }
}

TEST(SceneFileExample, TheCommittedTestSceneLoads) {
    Assets::SetRoot({});
    SceneRuntime runtime;
    runtime.SetSceneBuilder(SceneLoader::Builder());

    Scene& scene = runtime.LoadScene("Test");

    EXPECT_FALSE(scene.RootObjects().empty());
    // Looks for some object with a parent instead of a fixed name, so the scene can be edited
    // freely as long as it keeps at least one root and one nested object.
    bool anyChild = false;
    for (const auto& object : scene.Objects()) anyChild = anyChild || object->Parent() != nullptr;
    EXPECT_TRUE(anyChild);
}

// Arrays and objects count alike; the stated limit is the deepest nesting read.
TEST(SceneJson, NestingOfExactlyTheLimitIsReadAndOneLevelMoreIsRefused) {
    // A depth of 2 gives [[]].
    const auto arrays = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // A depth of 2 gives {"a": {"a": 0}}; the number in the middle adds no level.
    const auto objects = [](size_t depth) {
        std::string text = "0";
        for (size_t i = 0; i < depth; ++i) text = R"({"a": )" + text + "}";
        return text;
    };
    // Takes the limit from the constant. The table of bad file shapes above spells it out as 64,
    // so a change to MaxDepth has to be repeated there.
    const std::string refusal = "Scenes/Deep.json: nesting deeper than " + std::to_string(JsonReader::MaxDepth) + " levels";
    // Each lambda has a type of its own; std::function gives them a common one so that they fit
    // into a single list.
    for (const auto& nested : {std::function<std::string(size_t)>(arrays), std::function<std::string(size_t)>(objects)}) {
        // A sample of depth 2 is enough to tell arrays from objects in the output, where the full
        // text would be unwieldy.
        SCOPED_TRACE(nested(2));
        // With the check one level deeper below, this fixes the limit from both sides: a reader
        // that is off by one in either direction fails.
        EXPECT_NO_THROW(JsonReader::Parse(nested(JsonReader::MaxDepth), "Scenes/Deep.json"));
        try {
            JsonReader::Parse(nested(JsonReader::MaxDepth + 1), "Scenes/Deep.json");
            ADD_FAILURE() << "read " << JsonReader::MaxDepth + 1 << " levels";
        } catch (const AssetError& e) {
            EXPECT_EQ(std::string(e.what()), refusal);
        }
    }
}

}  // namespace
