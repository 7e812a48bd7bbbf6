/*
 * Checks that factories given the same resource path hand out one shared container, and that a
 * path without a usable container gives null instead of an exception. Each test writes its assets
 * first, then calls Create and compares pointers or counts log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "game/core/containers/XpDataContainerSO.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/frontend/handlers/HandlerTypes.h"
#include "support/LogCapture.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;
using Abstracts::DataContainers::IXpDataContainer;
using Factories::XpDataResourceFactory;

struct TestNotAContainer {
    int32_t Value = 0;
};

class XpDataResourceFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Handlers::RegisterHandlerTypes();
        // Registration is process-wide, so a repeated suite run must not add the name again.
        if (Scenes::TypeRegistry::Find("TestNotAContainer")) return;
        Scenes::TypeRegistry::Record<TestNotAContainer>("TestNotAContainer").Field("Value", &TestNotAContainer::Value);
    }

    Tests::TempAssetRoot assets;
};

TEST_F(XpDataResourceFactoryTest, EveryCreateForOnePathSharesOneContainer) {
    assets.Write("Resources/DataContainers/XpContainers/PlayerXpDataContainer.json",
                 R"({"type": "XpDataContainerSO", "_maxXp": 12})");
    XpDataResourceFactory manager(Helpers::ConstHelper::PlayerXpContainerPath);
    XpDataResourceFactory handler(Helpers::ConstHelper::PlayerXpContainerPath);

    const std::shared_ptr<IXpDataContainer> first = manager.Create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MaxXp(), 12);
    // The first pointer is still held here, so these checks cover sharing while someone owns the
    // container.
    EXPECT_EQ(manager.Create(), first);
    EXPECT_EQ(handler.Create(), first);
}

TEST_F(XpDataResourceFactoryTest, APathWithoutAContainerGivesNull) {
    assets.Write("Resources/Other.json", R"({"type": "TestNotAContainer", "Value": 1})");
    assets.Write("Resources/Broken.json", R"({"type": "XpDataContainerSO", "_maxXp": )");
    struct Case { const char* path; bool warns; };
    // A path that leads to no asset is silent; an asset that exists but has the wrong type or
    // broken JSON logs one line.
    for (const Case& c : {Case{"Missing", false}, Case{"../Outside", false}, Case{"", false}, Case{"Other", true},
                          Case{"Broken", true}}) {
        // A fresh capture for each case keeps one path's warning out of the next count.
        Tests::LogCapture log;
        EXPECT_EQ(XpDataResourceFactory(c.path).Create(), nullptr) << c.path;
        EXPECT_EQ(log.Lines().size(), c.warns ? 1u : 0u) << c.path;
    }
}

}  // namespace
