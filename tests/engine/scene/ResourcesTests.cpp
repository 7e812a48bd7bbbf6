/*
 * Tests data assets, typed JSON records kept under the Resources folder: when a file is read, as
 * which types its object is handed out, which paths are refused and what a bad file reports. The
 * tests in the fixture write files into an AssetTree of their own and load them by a path without
 * the folder prefix and the .json ending. LoadError turns the expected AssetError into text and
 * records a failure if the load succeeds. The last test uses no tree, since it checks how the
 * asset root itself is chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "tests/engine/scene/AssetTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using namespace Velmora::Tests::SceneFiles;

class DataAssets : public ::testing::Test {
protected:
    void SetUp() override { RegisterTypes(); }

    // T is the type the caller asks for, which may differ from the one the file declares; that
    // mismatch is one of the errors tested.
    template <class T>
    std::string LoadError(const std::string& path) {
        try {
            Resources::Load<T>(path);
        } catch (const AssetError& error) {
            return error.what();
        }
        ADD_FAILURE() << path << " loaded";
        return {};
    }

    AssetTree assets;
};

TEST_F(DataAssets, EachPathIsReadOnceAndItsObjectShared) {
    assets.Write("Resources/Xp/Player.json", R"({"type": "TestTuning", "MaxXp": 20, "Steps": [1, 2]})");

    const std::shared_ptr<Tuning> first = Resources::Load<Tuning>("Xp/Player");
    EXPECT_EQ(first->MaxXp, 20);
    EXPECT_EQ(first->Multiplier, 1.3f);  // left out of the file: the constructor's value
    EXPECT_EQ(first->Steps, (std::vector<int32_t>{1, 2}));

    // The object and the file are now changed to different values, so the result tells where it
    // came from: 33 can only be the shared object, while reading the file again would give 99.
    first->MaxXp = 33;
    assets.Write("Resources/Xp/Player.json", R"({"type": "TestTuning", "MaxXp": 99})");
    const std::shared_ptr<Tuning> second = Resources::Load<Tuning>("Xp/Player");

    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(second->MaxXp, 33);
    // An AssetRef leads to the same shared object as a direct load.
    EXPECT_EQ(AssetRef<Tuning>("Xp/Player").Get(), first.get());
}

TEST_F(DataAssets, AnAssetIsHeldAsItsTypeOrABaseAndRefusedAsAnythingElse) {
    assets.Write("Resources/Skills/Buff.json", R"({"type": "TestBuffEffect", "Power": 2.5})");
    assets.Write("Resources/Skills/Fire.json", R"({"type": "TestSkillData", "Title": "Fire", "Effect": {"asset": "Skills/Buff"}})");

    const std::shared_ptr<BuffEffect> buff = Resources::Load<BuffEffect>("Skills/Buff");
    const std::shared_ptr<EffectData> asBase = Resources::Load<EffectData>("Skills/Buff");
    const std::shared_ptr<SkillData> skill = Resources::Load<SkillData>("Skills/Fire");

    // Converting to the base may shift an address, so the derived pointer is cast before the two
    // are compared.
    EXPECT_EQ(asBase.get(), static_cast<EffectData*>(buff.get()));
    EXPECT_EQ(skill->Effect.Get(), asBase.get());
    EXPECT_EQ(dynamic_cast<BuffEffect*>(skill->Effect.Get())->Power, 2.5f);
    // The asset was loaded successfully above, so the type must be compared on a later load as
    // well, not just when the file is read. TimedEffect has the same base as BuffEffect, but that
    // does not make one usable as the other.
    EXPECT_EQ(LoadError<TimedEffect>("Skills/Buff"), "Resources/Skills/Buff.json: is a TestBuffEffect, not a TestTimedEffect");
    EXPECT_EQ(LoadError<Tuning>("Skills/Buff"), "Resources/Skills/Buff.json: is a TestBuffEffect, not a TestTuning");
}

TEST_F(DataAssets, PathsResolveOnlyInsideTheResourceFolder) {
    assets.Write("Resources/Xp/Player.json", R"({"type": "TestTuning"})");
    // A valid asset in the wrong folder: if it is refused, the reason is its place and not its
    // content. The same goes for the file outside the tree.
    assets.Write("Scenes/Inside.json", R"({"type": "TestTuning"})");
    // Lies next to the tree, under a name derived from the tree's own. AssetTree does not remove
    // it, so the test does so at the end.
    const std::filesystem::path outside = assets.Root().parent_path() / (assets.Root().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    { std::ofstream(outside / "Secret.json") << R"({"type": "TestTuning"})"; }
    std::filesystem::create_symlink(outside / "Secret.json", assets.Root() / "Resources/FileLink.json");
    std::filesystem::create_directory_symlink(outside, assets.Root() / "Resources/FolderLink");
    std::filesystem::create_symlink(assets.Root() / "Resources/Xp/Player.json", assets.Root() / "Resources/Alias.json");
    // A folder with the name of an asset file: the path "Folder" leads to something that exists
    // but cannot be read as a file.
    std::filesystem::create_directories(assets.Root() / "Resources/Folder.json");

    // Some of these would reach the real Player.json, such as "Xp/../Xp/Player", "./Xp/Player" and
    // "Xp//Player"; they are refused for how they are written. The two links look harmless as text
    // and are refused for where they lead.
    const std::vector<std::string> refused = {
        "../Scenes/Inside", (assets.Root() / "Resources/Xp/Player").string(), "Xp/../Xp/Player", "./Xp/Player",
        "Xp//Player", "Xp/Player/", "", "Xp\\Player", "FileLink", "FolderLink/Secret", "Folder", "Missing",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // The message repeats the path as given and is the same for all, so it does not tell a
        // missing file from one out of bounds.
        EXPECT_EQ(LoadError<Tuning>(path), "not found: " + path);
    }
    // A link that stays inside the folder is the same file, so the same object.
    EXPECT_EQ(Resources::Load<Tuning>("Alias").get(), Resources::Load<Tuning>("Xp/Player").get());
    std::filesystem::remove_all(outside);
}

TEST_F(DataAssets, ABadAssetIsRefusedNamingFileTypeAndFieldAndReadAgainOnceFixed) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // TestMarker is registered, but as a component, so it is unknown as a record. List positions
    // count from 0, so the 2.5 in [1, 2.5] is reported as Steps[1]. A missing asset behind a field
    // is reported when the file naming it loads, not at first use.
    const std::vector<Case> cases = {
        {R"({"MaxXp": 1})", "Resources/Bad.json: field 'type': a data asset is an object whose \"type\" names a registered record type"},
        {R"({"type": "Nope"})", "Resources/Bad.json: type 'Nope': unknown record type"},
        {R"({"type": "TestMarker"})", "Resources/Bad.json: type 'TestMarker': unknown record type"},
        {R"({"type": "TestTuning", "MaxXp": "ten"})", "Resources/Bad.json: type 'TestTuning', field 'MaxXp': expected an integer, got \"ten\""},
        {R"({"type": "TestTuning", "Steps": [1, 2.5]})", "Resources/Bad.json: type 'TestTuning', field 'Steps[1]': expected an integer"},
        {R"({"type": "TestTuning", "MaxXpp": 1})", "Resources/Bad.json: type 'TestTuning', field 'MaxXpp': no such field in TestTuning"},
        {R"({"type": "TestSkillData", "Effect": {"asset": "Missing"}})", "Resources/Bad.json: type 'TestSkillData', field 'Effect': not found: Missing"},
        {R"({"type": "TestSkillData", "Effect": {"ref": "Player"}})", "Resources/Bad.json: type 'TestSkillData', field 'Effect': expected {\"asset\""},
        {R"({"type": "TestTuning", )", "Resources/Bad.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one path, so each load must read the file again: a refused asset may not
        // be remembered.
        assets.Write("Resources/Bad.json", c.text);
        // Asks for the type the file declares, so that the error comes from the Effect field and
        // not from a type mismatch.
        const std::string error = c.text.find("TestSkillData") != std::string::npos ? LoadError<SkillData>("Bad") : LoadError<Tuning>("Bad");
        EXPECT_TRUE(error.starts_with(c.expected)) << error;
    }
    assets.Write("Resources/Bad.json", R"({"type": "TestTuning", "MaxXp": 4})");
    EXPECT_EQ(Resources::Load<Tuning>("Bad")->MaxXp, 4);
}

struct CheckedTuning {
    int32_t Steps = 1;
};

TEST_F(DataAssets, ARecordsCheckRefusesItsAssetNamingTheFieldAndKeepsNothing) {
    // The registry lasts as long as the process, so a repeated run of this test finds the type
    // already there and skips registering it.
    if (!TypeRegistry::Find("TestCheckedTuning")) {
        // The check sees the record with its fields filled in. For Steps 0 it throws a FieldError
        // that names only the field; the load puts the file and type in front and passes it on as
        // an AssetError.
        TypeRegistry::Record<CheckedTuning>("TestCheckedTuning").Field("Steps", &CheckedTuning::Steps).Check([](const CheckedTuning& t) {
            if (t.Steps < 1) throw FieldError::At("Steps", "at least one step");
        });
    }
    assets.Write("Resources/Checked.json", R"({"type": "TestCheckedTuning", "Steps": 0})");
    EXPECT_EQ(LoadError<CheckedTuning>("Checked"), "Resources/Checked.json: type 'TestCheckedTuning', field 'Steps': at least one step");

    assets.Write("Resources/Checked.json", R"({"type": "TestCheckedTuning", "Steps": 2})");
    EXPECT_EQ(Resources::Load<CheckedTuning>("Checked")->Steps, 2) << "the refused file was not kept";
}

// Loading A needs B, and B needs A, which is still being read. Each level puts its own file, type
// and field before the message, so the error spells out the way round: A, B, then A again.
TEST_F(DataAssets, AssetsThatReferToEachOtherInACircleAreRefused) {
    assets.Write("Resources/A.json", R"({"type": "TestChainEffect", "Next": {"asset": "B"}})");
    assets.Write("Resources/B.json", R"({"type": "TestChainEffect", "Next": {"asset": "A"}})");

    const std::string error = LoadError<EffectData>("A");

    EXPECT_TRUE(error.starts_with("Resources/A.json: type 'TestChainEffect', field 'Next': Resources/B.json: type 'TestChainEffect', "
                                  "field 'Next': Resources/A.json: refers back to itself"))
        << error;
}

// A pool-like asset naming the template of its copies, whose script names the asset back.
struct CopySource {
    TemplateRef Template;
};
class CopyScript final : public Component {
public:
    AssetRef<CopySource> Source;
};

TEST_F(DataAssets, AnAssetMayNameATemplateThatNamesTheAssetBack) {
    // As with the checked record, this guards against registering twice in one process.
    if (!TypeRegistry::Find("TestCopySource")) {
        TypeRegistry::Record<CopySource>("TestCopySource").Field("Template", &CopySource::Template);
        TypeRegistry::Component<CopyScript>("TestCopyScript").Field("Source", &CopyScript::Source);
    }
    // The circle here runs through a template, and unlike the one between A and B it must load. If
    // reading Sparks also loaded Spark, the template would ask for Sparks while it was still
    // unfinished.
    assets.Write("Resources/Sparks.json", R"({"type": "TestCopySource", "Template": {"template": "Spark"}})");
    assets.Write("Templates/Spark.json", R"({"name": "Spark", "components": [{"type": "TestCopyScript", "Source": {"asset": "Sparks"}}]})");

    const std::shared_ptr<CopySource> sparks = Resources::Load<CopySource>("Sparks");
    SceneRuntime runtime;
    SceneObject& copy = Instantiate(sparks->Template, runtime.CreateScene("Test"));
    EXPECT_EQ(copy.GetComponent<CopyScript>()->Source.Get(), sparks.get()) << "the copy holds the one shared asset";
}

// The root and the environment variable belong to the whole process, so the test puts both back to
// what other tests expect.
TEST(AssetRoot, SetRootComesFirstThenTheEnvironmentThenTheBuiltInFolder) {
    const char* saved = std::getenv("VELMORA_ASSETS");
    // The value is copied because setenv and unsetenv may invalidate what getenv returned. From
    // here on the old pointer is only tested for null.
    const std::string previous = saved ? saved : "";
    Assets::SetRoot({});
    unsetenv("VELMORA_ASSETS");
    const std::filesystem::path builtIn = Assets::Root();
    EXPECT_TRUE(std::filesystem::exists(builtIn / "Scenes")) << builtIn;

    setenv("VELMORA_ASSETS", "/somewhere/else", 1);
    // The variable changed after the previous call to Root and no SetRoot came between, so the
    // environment has to be looked up again and not remembered. The folder need not exist.
    EXPECT_EQ(Assets::Root(), "/somewhere/else");
    Assets::SetRoot("/chosen");
    EXPECT_EQ(Assets::Root(), "/chosen");
    // Clearing the chosen root brings the variable back into effect, which shows that SetRoot
    // covered it without changing it.
    Assets::SetRoot({});
    EXPECT_EQ(Assets::Root(), "/somewhere/else");

    // A variable that was not set must be removed again, since set but empty is a different state
    // from unset.
    if (saved) setenv("VELMORA_ASSETS", previous.c_str(), 1);
    else unsetenv("VELMORA_ASSETS");
}

}  // namespace
