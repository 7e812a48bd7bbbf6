/*
 * Bakes the authorings of pickups and drop tables and checks the entities that come out. The first
 * test bakes each authoring alone and compares its exact component set. The fixture tests define
 * drop templates, place tables that name them by path, bake, and then read the table buffers and
 * the template entities their rows point at. Templates and seeds have to be set before the bake,
 * because the fixture's callbacks read them while it runs. Other tests cover the text of refusals
 * and the seeding of the tables' random generators.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneBaker.h"
#include "game/authorings/CollectMagnetAuthoring.h"
#include "game/authorings/CollectableAuthoring.h"
#include "game/authorings/CollectableHealthAuthoring.h"
#include "game/authorings/ExpCollectableAuthoring.h"
#include "game/authorings/ExpCollectableDataHolderAuthoring.h"
#include "game/authorings/GoldCollectableAuthoring.h"
#include "game/authorings/GoldCollectableDataAuthoring.h"
#include "game/authorings/MoverCollectableAuthoring.h"
#include "game/authorings/UltiBombAuthoring.h"
#include "game/authorings/UltiCollectableDataHolderAuthoring.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "tests/game/authorings/BakedObject.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Authorings;
using Enums::ExpCollectableType;
using Enums::UltiCollectableType;
using Tests::BakingFixture;
using Tests::MovableWith;
using Tests::NamesOf;

TEST(CollectableAuthorings, EachAddsExactlyItsComponentsWithItsTransformAndEveryTagOn) {
    // Both sides of the comparison are sorted by type name, so a row may list its components in
    // any order. The last row uses NamesOf instead of MovableWith because that table must bake
    // without a transform. The lambdas take auto&, which makes o a dependent type, so AddComponent
    // needs the template keyword.
    const Tests::AuthoringCase cases[] = {
        {"Collectable", [](auto& o) { o.template AddComponent<CollectableAuthoring>(); },
         MovableWith<DestroyTag, CollectableTag, PauseStateTag, PlayStateTag>()},
        {"ExpCollectable", [](auto& o) { o.template AddComponent<ExpCollectableAuthoring>(); },
         MovableWith<ExpCollectableTag, ExpCollectableData>()},
        {"GoldCollectable", [](auto& o) { o.template AddComponent<GoldCollectableAuthoring>(); },
         MovableWith<GoldCollectableTag, GoldCollectableData>()},
        {"MoverCollectable", [](auto& o) { o.template AddComponent<MoverCollectableAuthoring>(); },
         MovableWith<MoveStateTag, MoverCollectableRangeData, MoveData>()},
        {"CollectableHealth", [](auto& o) { o.template AddComponent<CollectableHealthAuthoring>(); },
         MovableWith<CollectableHealthTag, HealData>()},
        {"CollectMagnet", [](auto& o) { o.template AddComponent<CollectMagnetAuthoring>(); },
         MovableWith<CollectableMagnetTag>()},
        {"UltiBomb", [](auto& o) { o.template AddComponent<UltiBombAuthoring>(); },
         MovableWith<UltiBombTag, ActiveUltiBombTag>()},
        {"ExpCollectableDataHolder", [](auto& o) { o.template AddComponent<ExpCollectableDataHolderAuthoring>(); },
         MovableWith<ExpCollectableDataHolderBuffer>()},
        {"GoldCollectableData", [](auto& o) { o.template AddComponent<GoldCollectableDataAuthoring>(); },
         MovableWith<GoldCollectableDataHolderBuffer, RandomData, GoldCollectableRandomTag>()},
        {"UltiCollectableDataHolder", [](auto& o) { o.template AddComponent<UltiCollectableDataHolderAuthoring>(); },
         NamesOf<UltiCollectableDataHolderTag, RandomData, UltiCollectableBuffer>()},
    };
    // Each row gets its own BakedObject, so no component carries over from one authoring to the
    // next. The fields keep their defaults, so a table has its buffer even when Models is never
    // touched.
    Tests::ExpectEachBakesExactly(cases);
}

// Supplies the drop templates for the tests below. Each test gets a new fixture, so templates
// defined in one are unknown to the next. A path that was never defined makes templates.at throw
// std::out_of_range, which BakeError lets through because it catches only std::runtime_error.
class CollectableTemplates : public BakingFixture {
protected:
    // Only stores the fill functions. They run when the bake asks the fixture's template builder
    // for a path, so this must be called before Bake.
    void DefineDrops() {
        // The part the drops share: the tables demand CollectableAuthoring of a template, and the
        // mover gives it speed and range. Returning the root lets each template chain its own kind
        // onto the call.
        auto drop = [](Scenes::SceneObject& root) -> Scenes::SceneObject& {
            root.AddComponent<CollectableAuthoring>();
            root.AddComponent<MoverCollectableAuthoring>();
            return root;
        };
        // Capturing by value copies drop into the stored function, which outlives this call. A
        // reference to the local would dangle by the time the bake runs it.
        DefineTemplate("Drops/GemSmall", [=](Scenes::SceneObject& root) {
            drop(root).AddComponent<ExpCollectableAuthoring>().Value = 1;
        });
        DefineTemplate("Drops/GemLarge", [=](Scenes::SceneObject& root) {
            drop(root).AddComponent<ExpCollectableAuthoring>().Value = 25;
        });
        DefineTemplate("Drops/Coin", [=](Scenes::SceneObject& root) {
            drop(root).AddComponent<GoldCollectableAuthoring>().Value = 5;
        });
        DefineTemplate("Drops/Bomb", [=](Scenes::SceneObject& root) { drop(root).AddComponent<UltiBombAuthoring>(); });
        DefineTemplate("Drops/Heart", [=](Scenes::SceneObject& root) {
            drop(root).AddComponent<CollectableHealthAuthoring>();
        });
        DefineTemplate("Drops/Magnet", [=](Scenes::SceneObject& root) {
            // Fetches the mover that drop has just added, so the magnet changes that one instead
            // of adding another.
            auto* mover = drop(root).GetComponent<MoverCollectableAuthoring>();
            mover->MoveSpeed = 22.0f;
            mover->InRange = 8.0f;
            root.AddComponent<CollectMagnetAuthoring>();
        });
    }
};

TEST_F(CollectableTemplates, DropTablesKeepTheDesignerRowsInOrderWithTheKindAsAnInteger) {
    DefineDrops();
    // The rows are not in the numeric order of their kinds, so sorting them would show: Rare,
    // Common, Legend must come out as 2, 1, 3.
    Place<ExpCollectableDataHolderAuthoring>("ExpTable").Models = {
        {ExpCollectableType::Rare, {"Drops/GemLarge"}},
        {ExpCollectableType::Common, {"Drops/GemSmall"}},
        {ExpCollectableType::Legend, {"Drops/GemLarge"}},
    };
    Place<GoldCollectableDataAuthoring>("GoldTable").Models = {
        {ExpCollectableType::Legend, {"Drops/Coin"}, 80.0f},
        {ExpCollectableType::Common, {"Drops/Coin"}, 12.5f},
    };
    Place<UltiCollectableDataHolderAuthoring>("UltiTable").Models = {
        {UltiCollectableType::Magnet, {"Drops/Magnet"}, 1.0f},
        {UltiCollectableType::Bomb, {"Drops/Bomb"}, 3.0f},
        {UltiCollectableType::Health, {"Drops/Heart"}, 0.5f},
    };
    Bake();

    const auto exp = manager.GetBuffer<ExpCollectableDataHolderBuffer>(Single<ExpCollectableDataHolderBuffer>());
    ASSERT_EQ(exp.Length(), 3);
    EXPECT_EQ(exp[0].TypeIndex, 2);
    EXPECT_EQ(exp[1].TypeIndex, 1);
    EXPECT_EQ(exp[2].TypeIndex, 3);
    EXPECT_EQ(Get<ExpCollectableData>(exp[0].ExpEntity).Value, 25);
    EXPECT_EQ(Get<ExpCollectableData>(exp[1].ExpEntity).Value, 1);
    // Rows 0 and 2 both name Drops/GemLarge, and a path yields one template entity however many
    // rows use it.
    EXPECT_EQ(exp[2].ExpEntity, exp[0].ExpEntity);

    // The gold table has its buffer and its random tag on the same entity, so the tag finds the
    // buffer's owner.
    const auto gold = manager.GetBuffer<GoldCollectableDataHolderBuffer>(Single<GoldCollectableRandomTag>());
    ASSERT_EQ(gold.Length(), 2);
    EXPECT_EQ(gold[0].TypeIndex, 3);
    // Rates are stored as given and not scaled to a total, so 80 and 12.5 can be compared exactly.
    EXPECT_EQ(gold[0].DropRate, 80.0f);
    EXPECT_EQ(gold[1].TypeIndex, 1);
    EXPECT_EQ(gold[1].DropRate, 12.5f);
    EXPECT_EQ(Get<GoldCollectableData>(gold[0].GoldEntity).Value, 5);

    // The special kinds count from 0: a bomb row is TypeIndex 0.
    const Ecs::Entity ultiTable = Single<UltiCollectableDataHolderTag>();
    EXPECT_TRUE(NoTransform(ultiTable));
    const auto ulti = manager.GetBuffer<UltiCollectableBuffer>(ultiTable);
    ASSERT_EQ(ulti.Length(), 3);
    EXPECT_EQ(ulti[0].TypeIndex, 2);
    EXPECT_EQ(ulti[1].TypeIndex, 0);
    EXPECT_EQ(ulti[2].TypeIndex, 1);
    EXPECT_EQ(ulti[0].Probability, 1.0f);
    EXPECT_EQ(ulti[1].Probability, 3.0f);
    EXPECT_EQ(ulti[2].Probability, 0.5f);
    EXPECT_TRUE(Has<CollectableMagnetTag>(ulti[0].Entity));
    EXPECT_TRUE(Has<UltiBombTag>(ulti[1].Entity));
    EXPECT_TRUE(Has<CollectableHealthTag>(ulti[2].Entity));

    // exp[2] and gold[1] are left out because they name the same templates as exp[0] and gold[0].
    for (const Ecs::Entity drop : {exp[0].ExpEntity, exp[1].ExpEntity, gold[0].GoldEntity, ulti[0].Entity,
                                   ulti[1].Entity, ulti[2].Entity}) {
        EXPECT_TRUE(Has<Ecs::TemplateTag>(drop));
        EXPECT_TRUE(Movable(drop));
    }
}

TEST_F(CollectableTemplates, DropTemplatesStartAliveToBeSwitchedByTheDropAndFlyAtTheirSpeed) {
    DefineDrops();
    Place<UltiCollectableDataHolderAuthoring>("UltiTable").Models = {
        {UltiCollectableType::Bomb, {"Drops/Bomb"}, 1.0f},
        {UltiCollectableType::Health, {"Drops/Heart"}, 1.0f},
        {UltiCollectableType::Magnet, {"Drops/Magnet"}, 1.0f},
    };
    Bake();
    const auto ulti = manager.GetBuffer<UltiCollectableBuffer>(Single<UltiCollectableDataHolderTag>());
    // Buffer order is row order, so reordering Models above means reordering these names too.
    const Ecs::Entity bomb = ulti[0].Entity, heart = ulti[1].Entity, magnet = ulti[2].Entity;

    // The drop switches these off on each copy; the template has them on.
    for (const Ecs::Entity drop : {bomb, heart, magnet}) {
        EXPECT_TRUE(Enabled<DestroyTag>(drop));
        EXPECT_TRUE(Enabled<MoveStateTag>(drop));
    }
    EXPECT_TRUE(Enabled<ActiveUltiBombTag>(bomb));
    // DefineDrops sets no field on the heart, so 90, 10 and 3 are the authorings' defaults, while
    // the magnet's 22 and 8 show that values set on a template reach its entity.
    EXPECT_EQ(Get<HealData>(heart).Value, 90);
    EXPECT_EQ(Get<MoveData>(heart).MoveSpeed, 10.0f);
    EXPECT_EQ(Get<MoverCollectableRangeData>(heart).InRange, 3.0f);
    EXPECT_EQ(Get<MoveData>(magnet).MoveSpeed, 22.0f);
    EXPECT_EQ(Get<MoverCollectableRangeData>(magnet).InRange, 8.0f);
}

TEST_F(CollectableTemplates, ATableRowWhoseTemplateIsNoCollectableIsRefusedNamingTheRow) {
    DefineDrops();
    // Rock has the component this table hands out but not CollectableAuthoring. The valid row in
    // front of it makes the expected index 1, which shows that the message names the failing row
    // and not simply the first.
    DefineTemplate("Drops/Rock", [](Scenes::SceneObject& root) { root.AddComponent<ExpCollectableAuthoring>(); });
    const std::string problem = ".Template 'Drops/Rock' is no collectable (it needs CollectableAuthoring): its drops could never be picked up";
    Place<ExpCollectableDataHolderAuthoring>("ExpTable").Models = {{ExpCollectableType::Common, {"Drops/GemSmall"}},
                                                                    {ExpCollectableType::Rare, {"Drops/Rock"}}};
    EXPECT_EQ(BakeError(), "ExpCollectableDataHolderAuthoring on 'ExpTable': Models[1]" + problem);
}

TEST_F(CollectableTemplates, ASpecialRowWhoseTemplateIsNoCollectableIsRefusedToo) {
    DefineTemplate("Drops/Crate", [](Scenes::SceneObject& root) { root.AddComponent<UltiBombAuthoring>(); });
    Place<UltiCollectableDataHolderAuthoring>("UltiTable").Models = {{UltiCollectableType::Bomb, {"Drops/Crate"}, 1.0f}};
    EXPECT_EQ(BakeError(), "UltiCollectableDataHolderAuthoring on 'UltiTable': Models[0].Template 'Drops/Crate' is no "
                           "collectable (it needs CollectableAuthoring): its drops could never be picked up");
}

TEST_F(CollectableTemplates, EachTableWithAGeneratorSeedsItsOwn) {
    Place<GoldCollectableDataAuthoring>("GoldTable");
    Place<UltiCollectableDataHolderAuthoring>("UltiTable");
    // The source hands these out in drawing order: the gold table, placed first, takes 7 and the
    // special table takes 8. A third draw would return 1003 and raise seedsDrawn to 3.
    seeds = {7u, 8u};
    Bake();
    EXPECT_EQ(seedsDrawn, 2);
    // The states are the seeds hashed and stepped once, in bake order.
    EXPECT_EQ(Get<RandomData>(Single<GoldCollectableRandomTag>()).Random.State, 0xFF8ACD26u);
    // RandomData is on both tables, so Single has to find each by its own tag.
    EXPECT_EQ(Get<RandomData>(Single<UltiCollectableDataHolderTag>()).Random.State, 0x2ABA2691u);
}

TEST(CollectableTables, TwoBakesOfTheSameSceneSeedTheGoldTableDifferently) {
    uint32_t states[2];
    for (uint32_t& state : states) {
        // Unlike BakingFixture, BakedObject sets no seed source, so the seeds come from the
        // engine's own. Constructing it inside the loop gives each bake a separate manager, baker
        // and scene.
        Tests::BakedObject baked;
        baked.object.AddComponent<GoldCollectableDataAuthoring>();
        state = baked.manager.GetComponentData<RandomData>(baked.Bake()).Random.State;
        EXPECT_NE(state, 0u);
    }
    EXPECT_NE(states[0], states[1]);
}

}  // namespace
