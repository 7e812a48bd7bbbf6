// Skill entities shown around the player follow its ground position at their own height.
#include <gtest/gtest.h>

#include <vector>

#include "game/systems/skills/FollowSkillSystem.h"
#include "tests/game/systems/skills/SkillWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Entity = Ecs::Entity;

// Only the follow system runs here. The height and the unlock that a pick would normally write are
// set by hand in Follower.
class FollowSkill : public ::testing::Test {
protected:
    void SetUp() override { skills.world.Add<Systems::FollowSkillSystem>(); }

    // The starting values are chosen to expose unwanted writes. The x and z offsets of 4 would
    // shift the result if they were used, and the rotation and the scale of 2 would be lost if the
    // whole transform were replaced. A follower that must not move stays at (9, 9, 9).
    Entity Follower(float height, float yOffset, float3 at = float3(9, 9, 9)) {
        const Entity e = skills.Skill<SkillFollowTag, SkillFollowData, SkillFollowOffsetData, Ecs::LocalTransform>();
        skills.world.SetEnabled<UnlockedSkillTag>(e, true);
        skills.Manager().SetComponentData(e, SkillFollowData{{}, height});
        skills.Manager().SetComponentData(e, SkillFollowOffsetData{{}, 4.0f, yOffset, 4.0f});
        Ecs::LocalTransform transform = Ecs::LocalTransform::FromPosition(at);
        transform.Rotation = glm::angleAxis(0.5f, float3(0, 1, 0));
        transform.Scale = 2.0f;
        skills.Manager().SetComponentData(e, transform);
        return e;
    }
    Ecs::LocalTransform Transform(Entity e) { return skills.world.Get<Ecs::LocalTransform>(e); }

    Tests::SkillWorld skills;
};

TEST_F(FollowSkill, AFollowerStandsOverThePlayerAtItsOwnHeightPlusItsOffset) {
    // The player stands at height 7, which must not count: the first follower ends at 1 + 0.5 =
    // 1.5, not 8.5.
    const Entity player = skills.Player({3, 7, -2});
    const Entity shown = Follower(1.0f, 0.5f);
    const Entity parked = Follower(-100.0f, 0.0f);
    const Entity guardian = Follower(0.0f, 0.5f);
    skills.world.Frame();
    EXPECT_EQ(Transform(shown).Position, float3(3, 1.5f, -2)) << "x and z offsets are not used";
    EXPECT_EQ(Transform(parked).Position, float3(3, -100, -2));
    EXPECT_EQ(Transform(guardian).Position, float3(3, 0.5f, -2));
    EXPECT_EQ(Transform(shown).Rotation, glm::angleAxis(0.5f, float3(0, 1, 0)));
    EXPECT_EQ(Transform(shown).Scale, 2.0f);

    skills.Manager().SetComponentData(player, Ecs::LocalTransform::FromPosition({-5, 0, 6}));
    skills.world.Frame();
    EXPECT_EQ(Transform(shown).Position, float3(-5, 1.5f, 6));
}

TEST_F(FollowSkill, LockedPausedAndNewFollowersStayWhereTheyAre) {
    skills.Player({3, 0, -2});
    const Entity locked = Follower(1.0f, 0.0f);
    skills.world.SetEnabled<UnlockedSkillTag>(locked, false);
    const Entity paused = Follower(1.0f, 0.0f);
    skills.Paused(paused);
    const Entity fresh = Follower(1.0f, 0.0f);  // both state tags on, as made
    // With the play and pause tags both on, the pause tag wins, so a newly made follower does not
    // move yet.
    skills.world.SetEnabled<PauseStateTag>(fresh, true);
    skills.world.Frame();
    for (Entity e : {locked, paused, fresh}) EXPECT_EQ(Transform(e).Position, float3(9, 9, 9));
}

TEST_F(FollowSkill, EveryFollowerOfEveryChunkFollows) {
    skills.Player({1, 0, 1});
    std::vector<Entity> followers;
    // So many entities do not fit into one chunk. The heights repeat 0, 1, 2, so a value written
    // to the wrong neighbour is noticed.
    for (int i = 0; i < 5000; ++i) followers.push_back(Follower(float(i % 3), 0.0f));
    skills.world.Frame();
    // The assertion stops at the first wrong follower instead of reporting up to 5000 of them.
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(Transform(followers[size_t(i)]).Position, float3(1, float(i % 3), 1)) << i;
}

TEST_F(FollowSkill, NothingMovesWithoutAPlayer) {
    const Entity e = Follower(1.0f, 0.0f);
    // With no player there is no fallback position, such as the origin, for the follower to move
    // to.
    skills.world.Frame();
    EXPECT_EQ(Transform(e).Position, float3(9, 9, 9));
}

}  // namespace
