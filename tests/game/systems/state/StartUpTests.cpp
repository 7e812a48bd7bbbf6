/*
 * Checks what happens to entities in their first frame: those with both state tags on are put into
 * play, skills among them are locked and paused instead, and listed templates are copied once to a
 * point below the origin. Spawn writes the play and pause tags of an entity and Tags reads them
 * back as one comparable value. FirstTimeSpawner extends the StartUp fixture with templates, a
 * spawn list and a query for the copies. Each test adds the systems itself, because the order of
 * joining is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/spawning/FirstTimeSpawnerSystem.h"
#include "game/systems/state/AllSkillFirstTimeCloseSystem.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::AllSkillFirstTimeCloseSystem;
using Systems::CheckFirstGameStateSystem;
using Systems::FirstTimeSpawnerSystem;

// The two state tags as one value. Both on is how an entity looks when it is just created or
// copied, and that is the mark by which the systems know a new one; a single tag means its state
// has been decided.
struct StateTags {
    bool Play;
    bool Pause;
    friend bool operator==(const StateTags&, const StateTags&) = default;
};

// Lets a failed comparison print its values, for example {play 1, pause 0}, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const StateTags& tags) {
    return out << "{play " << tags.Play << ", pause " << tags.Pause << "}";
}

class StartUp : public ::testing::Test {
protected:
    Ecs::Entity Spawn(StateTags tags) {
        const Ecs::Entity e = world.Manager().CreateEntity<PlayStateTag, PauseStateTag>();
        world.SetEnabled<PlayStateTag>(e, tags.Play);
        world.SetEnabled<PauseStateTag>(e, tags.Pause);
        return e;
    }
    Ecs::Entity SpawnSkill() {
        return world.Manager().CreateEntity<SkillTag, UnlockedSkillTag, PlayStateTag, PauseStateTag>();
    }
    StateTags Tags(Ecs::Entity e) { return {world.IsEnabled<PlayStateTag>(e), world.IsEnabled<PauseStateTag>(e)}; }

    Tests::SystemTestWorld world;
};

TEST_F(StartUp, OnlyEntitiesWithBothTagsOnArePutIntoPlay) {
    world.Add<CheckFirstGameStateSystem>();
    struct Case {
        StateTags before;
        StateTags after;
    };
    const Case cases[] = {
        {{true, true}, {true, false}},
        {{true, false}, {true, false}},
        {{false, true}, {false, true}},
    };
    std::vector<Ecs::Entity> entities;
    for (const Case& c : cases) entities.push_back(Spawn(c.before));
    world.Frame();
    for (size_t i = 0; i < entities.size(); ++i) EXPECT_EQ(Tags(entities[i]), cases[i].after) << "case " << i;
}

TEST_F(StartUp, EveryNewEntityAcrossManyChunksPlaysAfterOneFrame) {
    world.Add<CheckFirstGameStateSystem>();
    std::vector<Ecs::Entity> fresh;
    for (int i = 0; i < 5000; ++i) fresh.push_back(Spawn({true, true}));
    world.Frame();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // ASSERT stops at the first mismatch rather than printing up to 5000.
    for (Ecs::Entity e : fresh) ASSERT_EQ(Tags(e), (StateTags{true, false}));
}

TEST_F(StartUp, ANewSkillIsClosedAndPausedWhicheverSystemJoinedFirst) {
    // Joining in the "wrong" order shows the declared order, not the joining order, decides.
    world.Add<CheckFirstGameStateSystem>();
    // Closing has to run first. It turns the skill's tags from {true, true} to {false, true},
    // which the state check then leaves alone. Were the check first, it would make them {true,
    // false}, and the skill would no longer look new to the closing system.
    world.Add<AllSkillFirstTimeCloseSystem>();
    const Ecs::Entity skill = SpawnSkill();
    const Ecs::Entity stateless = world.Manager().CreateEntity<SkillTag, UnlockedSkillTag>();
    const Ecs::Entity enemy = Spawn({true, true});
    world.Frame();

    EXPECT_EQ(Tags(skill), (StateTags{false, true}));
    EXPECT_FALSE(world.IsEnabled<UnlockedSkillTag>(skill));
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(stateless)) << "a skill without state tags is not closed";
    EXPECT_EQ(Tags(enemy), (StateTags{true, false}));

    // Closed once: a later unlock by the skill systems is not undone.
    world.SetEnabled<UnlockedSkillTag>(skill, true);
    // The skill is unlocked again, but its state tags are no longer both on, so it does not count
    // as new and keeps the unlock.
    world.Frame();
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(skill));
    EXPECT_EQ(Tags(skill), (StateTags{false, true}));
}

TEST_F(StartUp, ACopyMadeDuringAPauseStartsPlayingAndTheTemplateIsLeftAlone) {
    world.Add<AllSkillFirstTimeCloseSystem>();
    world.Add<CheckFirstGameStateSystem>();
    const Ecs::Entity paused = Spawn({false, true});
    const Ecs::Entity enemyTemplate = world.Manager().CreateEntity<Ecs::TemplateTag, PlayStateTag, PauseStateTag>();
    const Ecs::Entity skillTemplate =
        world.Manager().CreateEntity<Ecs::TemplateTag, SkillTag, UnlockedSkillTag, PlayStateTag, PauseStateTag>();
    world.Frame();

    // The copy takes over the template's tags, both on, and so looks new. That is why the
    // templates themselves must not be put into play or closed by the frame before.
    const Ecs::Entity enemy = world.Manager().Instantiate(enemyTemplate);
    world.Frame();
    EXPECT_EQ(Tags(enemy), (StateTags{true, false}));
    EXPECT_EQ(Tags(paused), (StateTags{false, true}));
    EXPECT_EQ(Tags(enemyTemplate), (StateTags{true, true}));
    EXPECT_EQ(Tags(skillTemplate), (StateTags{true, true}));
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(skillTemplate));
}

class FirstTimeSpawner : public StartUp {
protected:
    Ecs::Entity Template(float3 position) {
        const Ecs::Entity e =
            world.Manager().CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, PlayStateTag, PauseStateTag>();
        Ecs::LocalTransform transform = Ecs::LocalTransform::FromPosition(position);
        // Rotation and scale differ from the identity and 1 expected of the copies, so values
        // carried over from the template would show.
        transform.Rotation = quaternion(0.0f, 0.0f, 1.0f, 0.0f);
        transform.Scale = 3.0f;
        world.Manager().SetComponentData(e, transform);
        return e;
    }
    Ecs::Entity List(const std::vector<Ecs::Entity>& entries) {
        const Ecs::Entity holder = world.Manager().CreateEntity();
        auto list = world.Manager().AddBuffer<FirstTimeSpawnBuffer>(holder);
        for (Ecs::Entity entry : entries) list.Add(FirstTimeSpawnBuffer{{}, entry});
        return holder;
    }
    // Every live entity with a transform: the templates are skipped, so these are the copies.
    std::vector<Ecs::Entity> Copies() {
        return world.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Ecs::LocalTransform>()).ToEntityArray();
    }
    bool SpawnerEnabled() { return world.World.GetExistingSystemState<FirstTimeSpawnerSystem>()->Enabled; }
};

TEST_F(FirstTimeSpawner, CopiesEachListedTemplateOnceBelowTheOrigin) {
    world.Add<FirstTimeSpawnerSystem>();
    const Ecs::Entity a = Template(float3(5, 6, 7));
    const Ecs::Entity b = Template(float3(-1, 2, -3));
    // The same template is listed twice, so there is one copy per entry, not per distinct
    // template: three in all. A second run in the next frame would make six.
    List({a, b, a});
    world.Frame();
    world.Frame();

    const std::vector<Ecs::Entity> copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    for (Ecs::Entity copy : copies) {
        const auto transform = world.Get<Ecs::LocalTransform>(copy);
        EXPECT_EQ(transform.Position, float3(0.0f, -100.0f, 0.0f));
        EXPECT_EQ(transform.Rotation, Math::Identity());
        EXPECT_EQ(transform.Scale, 1.0f);
    }
    EXPECT_FALSE(SpawnerEnabled());
    // The template sources themselves are not moved.
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(a).Position, float3(5, 6, 7));
}

TEST_F(FirstTimeSpawner, WaitsForTheListAndAnEmptyListSwitchesItOff) {
    world.Add<FirstTimeSpawnerSystem>();
    world.Frame();
    EXPECT_TRUE(SpawnerEnabled()) << "no list yet: it keeps looking";

    // A list without entries still counts as a list: the spawner runs, copies nothing and switches
    // itself off.
    List({});
    world.Frame();
    EXPECT_FALSE(SpawnerEnabled());
    EXPECT_TRUE(Copies().empty());

    // Once off, a list that appears later is never copied.
    List({Template(float3(1, 1, 1))});
    world.Frame();
    EXPECT_TRUE(Copies().empty());
}

TEST_F(FirstTimeSpawner, CopiesArePutIntoPlayInTheFrameTheyAreMade) {
    world.Add<CheckFirstGameStateSystem>();
    world.Add<AllSkillFirstTimeCloseSystem>();
    // Joined last, yet its copies must exist before the state check runs. If they came later in
    // the frame, the copy would still have both tags on.
    world.Add<FirstTimeSpawnerSystem>();
    List({Template(float3(0))});
    world.Frame();
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Tags(Copies()[0]), (StateTags{true, false}));
}

TEST_F(FirstTimeSpawner, AnEntryThatCannotBeCopiedDoesNotRepeatTheOthers) {
    world.Add<FirstTimeSpawnerSystem>();
    const Ecs::Entity gone = world.Manager().CreateEntity<Ecs::LocalTransform>();
    world.Manager().DestroyEntity(gone);
    // The valid template stands before the dead entity, so its copy is made although the frame
    // reports an error. The spawner must switch off in spite of the failure: trying again each
    // frame would leave three copies after the three frames instead of one.
    List({Template(float3(0)), gone});
    world.FrameAllowingErrors();
    EXPECT_NE(world.TakeErrors(), "") << "the failed playback is logged";
    world.Frame();
    world.Frame();
    EXPECT_EQ(Copies().size(), 1u);
    EXPECT_FALSE(SpawnerEnabled());
}

}  // namespace
