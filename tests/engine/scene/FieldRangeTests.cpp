/*
 * Checks that a scene file with a number or list length outside its field's range is refused, and
 * that the message says where and why. RegisterBounded ties ranges to the fields of one component;
 * WriteScene wraps a component's JSON in a scene with one object, and LoadError loads it and hands
 * back the error text, empty on success. The types must be registered and the scene builder set
 * before a load, which SetUp does. The last test asks FieldRange directly, without files.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/FieldRange.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/engine/scene/AssetTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using namespace Velmora::Tests::SceneFiles;

// A component with one field of each kind a range can bound.
class Bounded : public Component {
public:
    // The defaults lie within the ranges given below, with Partner starting at its sentinel -1, so
    // a component that leaves out all its fields still loads.
    int32_t Sources = 4;
    float Health = 100.0f;
    float Volume = 0.5f;
    int32_t Partner = -1;
    std::optional<float> Delay;
    std::vector<int32_t> Rows;
};

// The order of the Field calls shows in the message for an unknown field, which lists the names in
// this order. Count bounds the value of a number but the length of a list: Rows may hold 0 to 3
// items, whatever their values.
void RegisterBounded() {
    static const bool registered = [] {
        TypeRegistry::Component<Bounded>("TestBounded")
            .Field("Sources", &Bounded::Sources, FieldRange::Count(FieldRange::MaxSources))
            .Field("Health", &Bounded::Health, FieldRange::Above(0))
            .Field("Volume", &Bounded::Volume, FieldRange::Unit())
            .Field("Partner", &Bounded::Partner, FieldRange::Between(0, 10).Or(-1))
            .Field("Delay", &Bounded::Delay, FieldRange::AtLeast(0))
            .Field("Rows", &Bounded::Rows, FieldRange::Count(3));
        return true;
    }();
    (void)registered;
}

class FieldRanges : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        RegisterBounded();
        runtime.SetSceneBuilder(SceneLoader::Builder());
    }

    // The text is pasted between the array's brackets, so it may hold several components separated
    // by commas. Each call replaces the same file.
    void WriteScene(const std::string& component) {
        assets.Write("Scenes/Ranged.json", R"({"name": "Ranged", "objects": [
          { "name": "Holder", "components": [ )" + component + R"( ] } ]})");
    }

    // Only an AssetError becomes text; any other exception leaves the function and fails the test.
    std::string LoadError() {
        try {
            runtime.LoadScene("Ranged");
        } catch (const AssetError& error) {
            return error.what();
        }
        return {};
    }

    // Declared before the runtime, so it is destroyed after it: the files and the asset root
    // outlast the scenes loaded from them.
    AssetTree assets;
    SceneRuntime runtime;
};

TEST_F(FieldRanges, RefusesAValueOutsideItsRangeNamingFileObjectFieldAndRange) {
    struct Case {
        std::string fields;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // A count that would allocate for ever is refused before anything is made.
        {R"("Sources": 2147483647)", "field 'Sources': 2147483647 is out of range (allowed: 0 to 256)"},
        {R"("Sources": -1)", "field 'Sources': -1 is out of range (allowed: 0 to 256)"},
        {R"("Health": 0)", "field 'Health': 0 is out of range (allowed: above 0)"},
        {R"("Health": -5)", "field 'Health': -5 is out of range (allowed: above 0)"},
        {R"("Volume": 1e9)", "field 'Volume': 1e+09 is out of range (allowed: 0 to 1)"},
        {R"("Volume": -0.5)", "field 'Volume': -0.5 is out of range (allowed: 0 to 1)"},
        {R"("Partner": -2)", "field 'Partner': -2 is out of range (allowed: 0 to 10, or -1)"},
        {R"("Partner": 11)", "field 'Partner': 11 is out of range (allowed: 0 to 10, or -1)"},
        {R"("Delay": -1)", "field 'Delay': -1 is out of range (allowed: at least 0)"},
        {R"("Rows": [1, 2, 3, 4])", "field 'Rows': a list of 4 items is out of range (allowed: 0 to 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        WriteScene(R"({ "type": "TestBounded", )" + c.fields + " }");
        const std::string error = LoadError();
        EXPECT_TRUE(error.starts_with("Scenes/Ranged.json: object 'Holder', component 'TestBounded', ")) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(FieldRanges, KeepsTheBoundsTheSentinelAndLeftOutValues) {
    // Takes the values right at the limits: 256 and 0 for Sources, 1 and 0 for Volume, three items
    // and none for Rows. Health must be above 0, so 0 itself is not allowed and 0.001 stands in
    // for the edge. A null Delay has no number to compare.
    WriteScene(R"({ "type": "TestBounded", "Sources": 256, "Health": 0.001, "Volume": 1, "Partner": -1, "Delay": null,
                    "Rows": [1, 2, 3] }, { "type": "TestBounded", "Sources": 0, "Volume": 0, "Partner": 10, "Delay": 0, "Rows": [] },
                  { "type": "TestBounded" })");
    EXPECT_EQ(LoadError(), "");
    // An empty error only says that nothing was thrown; this shows that a scene became active too.
    ASSERT_NE(runtime.ActiveScene(), nullptr);
}

// "Volme" is one letter short of "Volume" and gets a suggestion, while "Loudness" is close to no
// field and gets the whole list.
TEST_F(FieldRanges, AnUnknownFieldSuggestsTheNearestNameOrListsTheFields) {
    WriteScene(R"({ "type": "TestBounded", "Volme": 1 })");
    EXPECT_NE(LoadError().find("field 'Volme': no such field in TestBounded; did you mean 'Volume'?"), std::string::npos);
    WriteScene(R"({ "type": "TestBounded", "Loudness": 1 })");
    EXPECT_NE(LoadError().find("field 'Loudness': no such field in TestBounded; its fields are Sources, Health, Volume, Partner, Delay, Rows"),
              std::string::npos)
        << LoadError();
}

// Lists without a range of their own are bounded all the same.
TEST_F(FieldRanges, EveryListIsBounded) {
    std::string counts = "0";
    // The string starts with one item and the loop adds MaxListItems more: 1 + 10000 = 10001, the
    // shortest list that is refused.
    for (int i = 0; i < int(FieldRange::MaxListItems); ++i) counts += ", 0";
    WriteScene(R"({ "type": "TestEverything", "Counts": [)" + counts + "] }");
    EXPECT_NE(LoadError().find("field 'Counts': a list of 10001 items is out of range (allowed: at most 10000 items)"), std::string::npos)
        << LoadError().substr(0, 300);
}

TEST(FieldRangeText, DescribesEachShape) {
    EXPECT_EQ(FieldRange::AtLeast(0).Describe(), "at least 0");
    EXPECT_EQ(FieldRange::Above(0).Describe(), "above 0");
    EXPECT_EQ(FieldRange::AtMost(100000).Describe(), "at most 100000");
    EXPECT_EQ(FieldRange::Between(0, 1).Describe(), "0 to 1");
    EXPECT_EQ(FieldRange::AtLeast(0).Or(-1).Describe(), "at least 0, or -1");
    // Comparisons with NaN are false, so a check that only asked whether the value is below 0
    // would let it through.
    EXPECT_FALSE(FieldRange::AtLeast(0).Allows(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
