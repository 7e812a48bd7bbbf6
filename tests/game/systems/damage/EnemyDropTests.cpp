/*
 * Runs the enemy drop system on small hand-built worlds and checks what each death leaves behind.
 * A test fills the experience, gold and special tables, adds the remains of destroyed enemies,
 * runs a frame, then reads the new collectables, the generator states, the death effects and the
 * logged errors. The generator states are compared as closely as the drops, because one draw too
 * many or too few shifts the outcome for every later enemy. The last tests start from live enemies
 * and run the destroying systems as well, to show that drops depend on a surviving player.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/events/SkillParticleTriggerEvent.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"
#include "game/systems/state/FightTeardown.h"
#include "tests/game/systems/damage/BusRecorder.h"
#include "tests/game/systems/damage/DropWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;
using Systems::EnemyAfterDyingSystem;
using Tests::DropWorld;
using Entity = Ecs::Entity;

// Tests use tier 0 for an enemy that no table row matches: it leaves no experience or gold but
// still dies, shows its effect and takes its special draw.
constexpr int32_t Common = 1, Rare = 2, Legend = 3;
// The kind is stored in the special rows and in the Value of the dropped record. Bomb is 0, which
// is also the Value in the blank record of experience and gold, so the cleanup tag has to tell a
// bomb from those.
constexpr int32_t Bomb = 0, Health = 1, Magnet = 2;

// Tiers Common to Legend with an experience and a gold template each; specials off unless a test
// arms the special generator.
class EnemyDrops : public ::testing::Test {
protected:
    void SetUp() override {
        drops.world.Add<EnemyAfterDyingSystem>();
        player = drops.Player();
        for (int32_t tier = Common; tier <= Legend; ++tier) {
            // The values are spaced so that a drop names the template it was copied from: 20 is
            // the Rare experience, 200 the Rare gold.
            expTemplates[tier] = drops.ExpTemplate(tier * 10);
            goldTemplates[tier] = drops.GoldTemplate(tier * 100);
        }
    }
    EnemyAfterDyingSystem& System() { return *drops.world.World.GetExistingSystem<EnemyAfterDyingSystem>(); }
    // StateDrawing(99) settles only the first special draw. With several enemies the later draws
    // follow from the generator's steps, so a test that keeps this default should not count
    // specials beyond the first enemy.
    void StandardTables(uint32_t goldState = DropWorld::AlwaysPasses, uint32_t specialState = DropWorld::StateDrawing(99)) {
        drops.ExpTable({{{}, expTemplates[Common], Common}, {{}, expTemplates[Rare], Rare}, {{}, expTemplates[Legend], Legend}});
        // Integer draws run from 0 to 99, so a rate of 100 passes whatever the state is, yet the
        // row still takes its draw.
        goldTable = drops.GoldTable({{{}, goldTemplates[Common], Common, 100.0f}, {{}, goldTemplates[Rare], Rare, 100.0f},
                                     {{}, goldTemplates[Legend], Legend, 100.0f}},
                                    goldState);
        specialTable = drops.SpecialTable({{{}, Health, drops.HealTemplate(), 1.0f}}, specialState);
    }
    // The drops of one kind, by the x of the enemy that left them.
    template <class Cleanup>
    std::map<int, Entity> DropsByEnemy() {
        // The key is x cut to a whole number, so enemies need distinct whole x values. Two drops
        // of one kind at the same x would collapse into one entry; count those with Live instead.
        std::map<int, Entity> byEnemy;
        for (Entity e : drops.Live<Cleanup>()) byEnemy[int(drops.PositionOf(e).x)] = e;
        return byEnemy;
    }
    std::string Errors() { return drops.world.TakeErrors(); }

    DropWorld drops;
    Entity player;
    // Keyed by tier. Reading with [] a tier that SetUp did not fill would add a default Entity
    // rather than fail.
    std::map<int32_t, Entity> expTemplates, goldTemplates;
    // These stay default until StandardTables or the test assigns them, so StateOf may be asked
    // only after that.
    Entity goldTable, specialTable;
};

TEST_F(EnemyDrops, AnEnemyLeavesItsTiersExperienceAndGoldAtRestAboveWhereItDied) {
    StandardTables();
    // The template gets a turn and a double scale so that the checks below can tell a freshly
    // written transform from an inherited one.
    Ecs::LocalTransform tilted;
    tilted.Rotation = glm::angleAxis(1.0f, float3(0, 1, 0));
    tilted.Scale = 2.0f;
    drops.Manager().SetComponentData(expTemplates[Rare], tilted);
    const Entity enemy = drops.DeadEnemy(float3(4, 2, -3), Rare);
    drops.world.Frame();

    EXPECT_FALSE(drops.Manager().Exists(enemy)) << "the remains are freed";
    const auto exp = drops.Live<ExpCollectableCleanupTag>();
    const auto gold = drops.Live<GoldCollectableCleanupTag>();
    ASSERT_EQ(exp.size(), 1u);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(drops.world.Get<ExpCollectableData>(exp[0]).Value, 20);
    EXPECT_EQ(drops.world.Get<GoldCollectableData>(gold[0]).Value, 200);
    const auto placed = drops.world.Get<Ecs::LocalTransform>(exp[0]);
    // Experience lies 1.5 above the place of death: 2 + 1.5 = 3.5. Rotation and scale are back to
    // identity and 1, so the whole transform is replaced and not just the position.
    EXPECT_EQ(placed.Position, float3(4, 3.5f, -3));
    EXPECT_EQ(placed.Rotation, Math::Identity());
    EXPECT_EQ(placed.Scale, 1.0f);
    // Gold is lifted by 1 only: 2 + 1 = 3.
    EXPECT_EQ(drops.PositionOf(gold[0]), float3(4, 3, -3));
    for (Entity drop : {exp[0], gold[0]}) {
        // The template has these tags switched on and a copy starts with the same state, so the
        // system has to switch them off on each drop. Left on, DestroyTag would mark the new drop
        // for removal.
        EXPECT_FALSE(drops.world.IsEnabled<DestroyTag>(drop));
        EXPECT_FALSE(drops.world.IsEnabled<MoveStateTag>(drop)) << "it rests until the player comes near";
        EXPECT_FALSE(drops.Manager().HasComponent<Ecs::TemplateTag>(drop));
        const auto record = drops.world.Get<AfterDyingCleanupData>(drop);
        // Experience and gold carry a blank record; a special drop fills it with its place and
        // kind.
        EXPECT_EQ(record.LastPosition, float3(0));
        EXPECT_EQ(record.Value, 0);
    }
    EXPECT_TRUE(drops.world.IsEnabled<DestroyTag>(expTemplates[Rare])) << "templates are left as they are";
}

// The Common enemy has two experience rows but no gold row, the Legend one gold row but no
// experience row, so each table is seen both with and without a match in the same frame.
TEST_F(EnemyDrops, OnlyTheFirstExperienceRowOfATierIsUsedAndATierWithoutOneStillDrawsAndDies) {
    const Entity second = drops.ExpTemplate(99);
    drops.ExpTable({{{}, expTemplates[Common], Common}, {{}, second, Common}});
    goldTable = drops.GoldTable({{{}, goldTemplates[Legend], Legend, 100.0f}}, 777u);
    // Neither 53 nor 94 passes the special chance, so no pick by weight follows. A pick would take
    // a further draw and break the count of two steps checked at the end.
    specialTable = drops.SpecialTable({{{}, Health, drops.HealTemplate(), 1.0f}}, 0x89ABCDEFu);  // draws 53, 94
    Tests::BusRecorder<EventBuses::SkillParticleTriggerEvent> effects;
    drops.DeadEnemy(float3(1, 0, 0), Common);
    const Entity legend = drops.DeadEnemy(float3(2, 0, 0), Legend);
    drops.world.Frame();

    const auto exp = DropsByEnemy<ExpCollectableCleanupTag>();
    ASSERT_EQ(exp.size(), 1u);
    EXPECT_EQ(drops.world.Get<ExpCollectableData>(exp.at(1)).Value, 10);
    EXPECT_EQ(DropsByEnemy<GoldCollectableCleanupTag>().count(2), 1u) << "the legend without experience still has its gold";
    EXPECT_FALSE(drops.Manager().Exists(legend));
    EXPECT_EQ(effects.Events.size(), 2u);
    EXPECT_EQ(drops.StateOf(goldTable), RandomGenerator::Step(777u)) << "one draw, for the legend's one row";
    EXPECT_EQ(drops.StateOf(specialTable), RandomGenerator::Step(RandomGenerator::Step(0x89ABCDEFu))) << "one draw per enemy";
}

TEST_F(EnemyDrops, EachGoldRowOfTheTierTakesItsOwnDrawUntilOneFallsAtOrBelowItsRate) {
    struct Case {
        std::vector<float> rates;  // rows of the enemy's tier, in order; a Rare row sits before them
        int draw;                  // the first draw
        int dropped;               // the row that drops, or -1
        int draws;
    };
    // The draw is a whole number and the rate a float, and equality passes: 4 drops at 4.5 and 5
    // does not, while a rate of 0 still drops on a draw of 0 and only a negative one never does.
    // With rates 50 and 100, a draw of 50 stops at the first row after one draw; 51 fails it, and
    // the second row takes a second draw that 100 always accepts.
    const Case cases[] = {
        {{0.0f}, 0, 0, 1},      {{0.0f}, 1, -1, 1},    {{99.0f}, 99, 0, 1},   {{-1.0f}, 0, -1, 1},
        {{4.5f}, 4, 0, 1},      {{4.5f}, 5, -1, 1},    {{50.0f, 100.0f}, 50, 0, 1},
        {{50.0f, 100.0f}, 51, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first rate " << c.rates[0] << ", draw " << c.draw);
        // Each case gets its own world, so no table, drop or generator state carries over from the
        // case before.
        DropWorld world;
        world.world.Add<EnemyAfterDyingSystem>();
        world.Player();
        world.ExpTable({});
        // A Rare row with a sure rate stands first. If the tier were ignored, it would drop gold
        // worth -1 and use up the draw meant for the Common rows.
        std::vector<GoldCollectableDataHolderBuffer> rows = {{{}, world.GoldTemplate(-1), Rare, 100.0f}};
        // The gold value is the row's index, so the value read from the drop tells which row gave
        // it.
        for (size_t i = 0; i < c.rates.size(); ++i) rows.push_back({{}, world.GoldTemplate(int32_t(i)), Common, c.rates[i]});
        const uint32_t state = DropWorld::StateDrawing(c.draw);
        const Entity table = world.GoldTable(rows, state);
        world.SpecialTable({}, DropWorld::StateDrawing(99));
        world.DeadEnemy(float3(0), Common);
        world.world.Frame();

        const auto gold = world.Live<GoldCollectableCleanupTag>();
        ASSERT_EQ(gold.size(), c.dropped < 0 ? 0u : 1u) << "never more than one";
        if (c.dropped >= 0) {
            EXPECT_EQ(world.world.Get<GoldCollectableData>(gold[0]).Value, c.dropped);
        }
        // The expected state is stepped once per draw, which catches a draw taken for the Rare row
        // or after a row has already passed.
        uint32_t expected = state;
        for (int i = 0; i < c.draws; ++i) expected = RandomGenerator::Step(expected);
        EXPECT_EQ(world.StateOf(table), expected) << "rows of other tiers take no draw";
    }
}

TEST_F(EnemyDrops, AFixedSeedGivesTheSameDropsDrawForDraw) {
    // Worked out from the generator's rule on its own, outside the game's code: per enemy the
    // special draw (and its pick when it passes), then the gold rows of its tier.
    drops.ExpTable({{{}, expTemplates[Common], Common}, {{}, expTemplates[Rare], Rare}, {{}, expTemplates[Legend], Legend}});
    const Entity rareLow = drops.GoldTemplate(21), rareHigh = drops.GoldTemplate(22);
    // A Rare enemy tries 20 first and 60 only if that fails, so it takes one or two draws; a
    // Legend takes one even though 100 cannot fail.
    goldTable = drops.GoldTable({{{}, goldTemplates[Common], Common, 30.0f}, {{}, rareLow, Rare, 20.0f},
                                 {{}, rareHigh, Rare, 60.0f}, {{}, goldTemplates[Legend], Legend, 100.0f}},
                                0x01234567u);
    // The weights add up to 8, so the running shares are 0.5 for Health, 0.875 for Magnet and 1
    // for Bomb.
    specialTable = drops.SpecialTable({{{}, Health, drops.HealTemplate(), 4.0f},
                                       {{}, Magnet, drops.MagnetTemplate(), 3.0f},
                                       {{}, Bomb, drops.BombTemplate(), 1.0f}},
                                      0x89ABCDEFu);
    const int32_t tiers[] = {Common, Rare, Legend, 0};
    // The tiers repeat every four enemies: x = 0 is Common, 1 Rare, 2 Legend, 3 tier 0. Every
    // fourth character of the gold string is therefore a dot.
    for (int i = 0; i < 200; ++i) drops.DeadEnemy(float3(float(i), 0, 0), tiers[i % 4]);
    drops.world.Frame();

    const std::map<Entity, char> goldNames = {{goldTemplates[Common], 'a'}, {rareLow, 'b'}, {rareHigh, 'c'}, {goldTemplates[Legend], 'd'}};
    const auto gold = DropsByEnemy<GoldCollectableCleanupTag>();
    std::string golds(200, '.');
    for (const auto& [enemy, drop] : gold) {
        const int32_t value = drops.world.Get<GoldCollectableData>(drop).Value;
        golds[size_t(enemy)] = value == 100 ? 'a' : value == 21 ? 'b' : value == 22 ? 'c' : value == 300 ? 'd' : '?';
    }
    EXPECT_EQ(golds,
              "acd..cd.a.d..bd..bd..cd..cd..cd..bd.a.d..bd...d.a.d..bd..bd.a.d..bd..cd..cd..cd.abd..cd.a.d..cd...d.acd.abd..cd."
              "acd...d...d...d.acd.a.d..cd..bd..cd..cd..cd...d..cd...d...d..cd...d..bd...d..bd...d...d.");
    std::string specials;
    for (const auto& [enemy, drop] : DropsByEnemy<AfterDyingUltiCleanupTag>()) {
        const int32_t kind = drops.world.Get<AfterDyingCleanupData>(drop).Value;
        specials += std::to_string(enemy) + (kind == Health ? "H " : kind == Magnet ? "M " : "B ");
    }
    // Special drops ignore the tier: enemy 35 has tier 0 (35 % 4 = 3) and still leaves one.
    EXPECT_EQ(specials, "35H 64B 89H 125H 149H 176H ");
    // 200 enemies less the 50 of tier 0, which have no experience row.
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 150u);
    // The end states pin the number of draws as well: an extra one after the last visible drop
    // would not show in the strings above.
    EXPECT_EQ(drops.StateOf(goldTable), 0xF121B741u);
    EXPECT_EQ(drops.StateOf(specialTable), 0x56DB6816u);
}

TEST_F(EnemyDrops, APickByWeightTakesTheFirstRowWhoseRunningShareReachesTheDraw) {
    // The weights add up to 4, giving running shares of 0.25, 0.5 and 1. Only the index is
    // checked, so the rows need no template.
    const std::vector<UltiCollectableBuffer> weights = {{{}, Bomb, {}, 1.0f}, {{}, Health, {}, 1.0f}, {{}, Magnet, {}, 2.0f}};
    const std::vector<UltiCollectableBuffer> zeros = {{{}, Bomb, {}, 0.0f}, {{}, Health, {}, 0.0f}};
    struct Case {
        const std::vector<UltiCollectableBuffer>* rows;
        uint32_t fractionBits;  // the float draw is fractionBits / 2^23
        int32_t index;
    };
    // 2^21 / 2^23 is exactly 0.25 and still picks row 0; one bit more picks row 1. 2^22 is exactly
    // 0.5 and stays in row 1, and the largest fraction stays in the last row. When all weights are
    // 0 there is no share to reach, and the pick must still be a valid index, here 0.
    for (const Case& c : {Case{&weights, 0, 0}, Case{&weights, 1u << 21, 0}, Case{&weights, (1u << 21) + 1, 1},
                          Case{&weights, 2516582, 1}, Case{&weights, 1u << 22, 1}, Case{&weights, 7549747, 2},
                          Case{&weights, (1u << 23) - 1, 2}, Case{&zeros, 1u << 22, 0}}) {
        SCOPED_TRACE(c.fractionBits);
        // The float draw uses the upper 23 bits of the 32-bit state, so shifting by 9 puts the
        // chosen fraction there.
        RandomData random{{}, {c.fractionBits << 9}};
        EXPECT_EQ(EnemyAfterDyingSystem::GetRandomIndex(*c.rows, random), c.index);
        EXPECT_EQ(random.Random.State, RandomGenerator::Step(c.fractionBits << 9)) << "one draw";
    }
}

TEST_F(EnemyDrops, ASpecialDropIsLiftedMarkedWithItsKindAndABombStartsDisarmed) {
    // The experience and gold tables are empty but present: without them the system would leave
    // the enemies waiting and no special would drop.
    drops.ExpTable({});
    drops.GoldTable({}, 1u);
    const Entity bomb = drops.BombTemplate();
    const Entity bombWithoutTag = drops.Template<UltiBombTag>();
    struct Case {
        Entity templ;
        int32_t kind;
    };
    for (const Case& c : {Case{bomb, Bomb}, Case{bombWithoutTag, Bomb}, Case{drops.MagnetTemplate(), Magnet}}) {
        const Entity table = drops.SpecialTable({{{}, c.kind, c.templ, 1.0f}}, DropWorld::AlwaysPasses);
        drops.DeadEnemy(float3(5, 1, 5), Common);
        drops.world.Frame();
        // The table is removed before the next round adds its own, so there is one special table
        // at a time.
        drops.Manager().DestroyEntity(table);

        const auto special = drops.Live<AfterDyingUltiCleanupTag>();
        ASSERT_EQ(special.size(), 1u);
        const Entity drop = special[0];
        EXPECT_EQ(drops.PositionOf(drop), float3(5, 2.5f, 5));
        const auto record = drops.world.Get<AfterDyingCleanupData>(drop);
        // The record keeps the lifted place of the drop, 1 + 1.5 = 2.5, not the point where the
        // enemy died.
        EXPECT_EQ(record.LastPosition, float3(5, 2.5f, 5));
        EXPECT_EQ(record.Value, c.kind);
        EXPECT_FALSE(drops.world.IsEnabled<DestroyTag>(drop));
        EXPECT_FALSE(drops.world.IsEnabled<MoveStateTag>(drop));
        if (c.templ == bomb) {
            EXPECT_FALSE(drops.world.IsEnabled<ActiveUltiBombTag>(drop)) << "it clears nothing until caught";
        }
        // The drop carries cleanup components, so a plain DestroyEntity would leave remains of it,
        // just as DeadEnemy relies on for enemies.
        drops.Manager().DestroyEntityAndRemains(drop);
    }
    // Disarming touches the copy only; the template stays armed for the next drop.
    EXPECT_TRUE(drops.world.IsEnabled<ActiveUltiBombTag>(bomb));
}

TEST_F(EnemyDrops, ATemplateThatCannotFlyIsDroppedWithoutTouchingWhatItLacks) {
    // There is no MoveStateTag to switch off here, and the bomb below has no ActiveUltiBombTag.
    // The system has to leave out those steps, since a command for a component the copy lacks
    // would stop the playback and lose the rest of the drops.
    const Entity still = drops.Manager().CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, CollectableTag, DestroyTag, ExpCollectableData>();
    drops.ExpTable({{{}, still, Common}});
    drops.GoldTable({}, 1u);
    drops.SpecialTable({{{}, Bomb, drops.Template<UltiBombTag>(), 1.0f}}, DropWorld::AlwaysPasses);
    drops.DeadEnemy(float3(0), Common);
    drops.world.Frame();  // fails on a logged error, as a stopped playback would log one
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 1u);
    EXPECT_EQ(drops.Live<AfterDyingUltiCleanupTag>().size(), 1u);
}

TEST_F(EnemyDrops, EveryDestroyedEnemyIsToldOnceWithItsDeathEffect) {
    StandardTables();
    std::vector<float3> told;
    const auto listener = Core::Delegate<void(Systems::AfterEnemyDyingModel)>::FromCallable(
        [&](Systems::AfterEnemyDyingModel model) { told.push_back(model.LastPosition); });
    System().OnEnemyDead.Add(listener);
    Tests::BusRecorder<EventBuses::SkillParticleTriggerEvent> effects;
    drops.DeadEnemy(float3(1, 0, 2), Common, SkillParticleType::DyingGolem);
    // Tier 0 matches no row, yet its death must be told like any other.
    drops.DeadEnemy(float3(3, 0, 4), 0, SkillParticleType::DyingTurtle);
    drops.world.Frame();
    // The second frame proves that freed remains are not announced again.
    drops.world.Frame();

    EXPECT_EQ(told, (std::vector<float3>{float3(1, 0, 2), float3(3, 0, 4)}));
    ASSERT_EQ(effects.Events.size(), 2u);
    const auto& first = *effects.Events[0];
    EXPECT_EQ(first.ParticleType, SkillParticleType::DyingGolem);
    // The effect plays at the place of death itself, without the lift given to the drops.
    EXPECT_EQ(first.SpawnPosition, float3(1, 0, 2));
    EXPECT_EQ(first.TargetPosition, float3(1, 0, 2));
    EXPECT_EQ(first.SpawnRotation, Math::Identity());
    EXPECT_TRUE(first.HasTargetPosition);
    EXPECT_EQ(first.Level, 0);
    EXPECT_EQ(effects.Events[1]->ParticleType, SkillParticleType::DyingTurtle);
    // The delegate refers to a local of this test, while the system lives on in the fixture, so it
    // has to be removed before the body ends.
    System().OnEnemyDead.Remove(listener);
}

TEST_F(EnemyDrops, AHandlerMayChangeTheWorldWhileTheDeathsAreAnnounced) {
    StandardTables();
    int made = 0;
    Tests::BusRecorder<EventBuses::SkillParticleTriggerEvent> effects([&](const auto&) {
        // Creating an entity and then adding a component are structural changes, which can move
        // entity data. The system must not hold on to references or an open iteration while it
        // raises the event. The new entity has EnemyTag but no cleanup data, so it is not taken
        // for another death.
        const Entity e = drops.Manager().CreateEntity<EnemyTag, Ecs::LocalTransform>();
        drops.Manager().AddComponent<MoveTag>(e);
        ++made;
    });
    for (int i = 0; i < 5; ++i) drops.DeadEnemy(float3(float(i), 0, 0), Common);
    drops.world.Frame();
    EXPECT_EQ(made, 5);
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 5u);
    // These are the five made by the handler; the dead enemies no longer have EnemyTag or a
    // transform.
    EXPECT_EQ(drops.Live<EnemyTag>().size(), 5u);
}

TEST_F(EnemyDrops, WithoutBothTablesEnemiesWaitAndTheGapIsLoggedOnce) {
    const Entity enemy = drops.DeadEnemy(float3(0), Common);
    // The remains must survive these frames untouched, so that the death is handled late instead
    // of being lost.
    for (int i = 0; i < 3; ++i) drops.world.FrameAllowingErrors();
    const std::string errors = Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("ExpCollectableDataHolderBuffer"), std::string::npos);
    EXPECT_TRUE(drops.Manager().Exists(enemy));

    StandardTables();
    drops.world.Frame();
    EXPECT_FALSE(drops.Manager().Exists(enemy));
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 1u);
}

TEST_F(EnemyDrops, AMissingGeneratorOrSpecialTableSkipsOnlyItsDropsAndIsLoggedOnce) {
    // With the experience and gold buffers both present the enemies are handled at once. The
    // lacking generator costs only the gold and the lacking special table only the specials.
    drops.ExpTable({{{}, expTemplates[Common], Common}});
    const Entity table = drops.Manager().CreateEntity();  // a gold table without its generator
    drops.Manager().AddBuffer<GoldCollectableDataHolderBuffer>(table).Add({{}, goldTemplates[Common], Common, 100.0f});
    for (int frame = 0; frame < 3; ++frame) {
        drops.DeadEnemy(float3(float(frame), 0, 0), Common);
        drops.world.FrameAllowingErrors();
    }
    const std::string errors = Errors();
    // One line for each of the two gaps, although three frames met both.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_NE(errors.find("GoldCollectableRandomTag"), std::string::npos);
    EXPECT_NE(errors.find("UltiCollectableDataHolderTag"), std::string::npos);
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 3u);
    EXPECT_TRUE(drops.Live<GoldCollectableCleanupTag>().empty());
}

TEST_F(EnemyDrops, AnEmptySpecialTableSkipsADrawnDropAndIsLoggedOnce) {
    drops.ExpTable({{{}, expTemplates[Common], Common}});
    drops.GoldTable({}, 1u);
    // An empty special table is reported only when a draw passes, so the generator is set to pass
    // on every enemy.
    drops.SpecialTable({}, DropWorld::AlwaysPasses);
    for (int frame = 0; frame < 3; ++frame) {
        drops.DeadEnemy(float3(float(frame), 0, 0), Common);
        drops.DeadEnemy(float3(float(frame), 0, 1), Common);
        drops.world.FrameAllowingErrors();
    }
    const std::string errors = Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("special drop table is empty"), std::string::npos);
    // Two enemies in each of three frames, all with their experience. They share x values, so they
    // are counted with Live.
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 6u);
}

// The removal request (and the work after the player's death, which records the same teardown)
// marks every enemy; DestroySystem destroys the player with them, so nothing they drop would
// ever be picked up or cleared again.
class TeardownDrops : public EnemyDrops {
protected:
    void SetUp() override {
        drops.world.Add<Systems::DestroySystem>();
        drops.world.Add<Systems::DestroyPlayerSystem>();
        EnemyDrops::SetUp();
        // With both generators at 0 every enemy would leave experience, gold and a special, so
        // finding nothing cannot be due to chance.
        StandardTables(DropWorld::AlwaysPasses, DropWorld::AlwaysPasses);
        for (int i = 0; i < 4; ++i) enemies.push_back(drops.LiveEnemy(float3(float(i), 0, 0), Common));
    }
    void ExpectTheFightLeftNothing(size_t effectsRaised) {
        // The templates have CollectableTag too, but TemplateTag keeps them out of the query, so
        // only dropped copies would make it non-empty.
        EXPECT_TRUE(drops.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<CollectableTag>()).IsEmptyIgnoreFilter());
        // A destroyed enemy keeps this component until its death has been handled, so an empty
        // query means that no remains are left waiting.
        EXPECT_TRUE(drops.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTagCleanupData>()).IsEmptyIgnoreFilter());
        EXPECT_EQ(effects.Events.size(), effectsRaised) << "every enemy still shows its death";
    }

    std::vector<Entity> enemies;
    Tests::BusRecorder<EventBuses::SkillParticleTriggerEvent> effects;
};

TEST_F(TeardownDrops, EnemiesRemovedWithThePlayerOnRequestDropNothing) {
    drops.world.World.GetExistingSystem<Systems::DestroyPlayerSystem>()->SetData();
    // One frame covers it all: the request marks the enemies and the player, they are destroyed,
    // and the drop system then finds no player.
    drops.world.Frame();
    ExpectTheFightLeftNothing(4);
}

TEST_F(TeardownDrops, EnemiesRemovedAfterThePlayersDeathDropNothing) {
    drops.world.SetEnabled<DestroyTag>(enemies[0], true);  // killed in the frame the player dies
    drops.world.SetEnabled<DestroyTag>(player, true);
    // The first frame takes the player and enemies[0]; the teardown then marks the other three,
    // which go in the second frame. The effects add up to 1 + 3 = 4.
    drops.world.Frame();
    Ecs::EntityCommandBuffer teardown;
    Systems::FightTeardown::Build(drops.Manager()).Record(teardown);
    teardown.Playback(drops.Manager());
    drops.world.Frame();
    ExpectTheFightLeftNothing(4);
}

// The counterpart of the two tests above: same enemies, tables and generators, but the player is
// not marked. It shows that the missing player is what stops the drops there.
TEST_F(TeardownDrops, WhileThePlayerLivesTheSameEnemiesDrop) {
    for (Entity enemy : enemies) drops.world.SetEnabled<DestroyTag>(enemy, true);
    drops.world.Frame();
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 4u);
    EXPECT_EQ(drops.Live<GoldCollectableCleanupTag>().size(), 4u);
    EXPECT_EQ(drops.Live<AfterDyingUltiCleanupTag>().size(), 4u);
}

}  // namespace
