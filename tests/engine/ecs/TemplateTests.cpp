// Templates and instantiation: copies carry every value, buffer and enabled bit but not the
// template marker or cleanup components; a linked group is cloned as a whole with references
// inside it remapped; destroying an entity takes its linked group with it.
#include <gtest/gtest.h>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

TEST(Instantiate, CopiesValuesBuffersAndBitsAndDropsTheMarkerAndCleanup) {
    EntityManager em;
    // Mixes components that must be copied with the marker and the cleanup components LastWords
    // and Mourned, which must not be. Stunned is never touched, so it keeps its initial enabled
    // bit.
    const Entity source = em.CreateEntity<TemplateTag, Position, Marker, Health, Stunned, LastWords, Mourned>();
    em.SetComponentData(source, Position(3, 4));
    em.SetComponentData(source, Health(77));
    em.SetComponentData(source, LastWords(5));
    // With Health off and Stunned on, the copy has to reproduce both states of the bit; a copy
    // that reset its bits to enabled would fail.
    em.SetComponentEnabled<Health>(source, false);
    auto hits = em.AddBuffer<Hit>(source);
    // Amounts run from 0 to 5 and match their index, so checking the length and element 5 below
    // shows that the tail of the buffer was copied too.
    for (int i = 0; i < 6; ++i) hits.Add(Hit(i));
    // A cleanup buffer: it must stay on the source with its one element and be absent from the
    // copy.
    em.AddBuffer<Obituary>(source).Add(Obituary(1));
    em.AddComponentObject(source, Tracked("kept"));

    const Entity copy = em.Instantiate(source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(em.GetComponentData<Position>(copy).X, 3);
    EXPECT_EQ(em.GetComponentData<Position>(copy).Y, 4);
    EXPECT_EQ(em.GetComponentData<Health>(copy).Value, 77);
    EXPECT_FALSE(em.IsComponentEnabled<Health>(copy));
    EXPECT_TRUE(em.IsComponentEnabled<Stunned>(copy));
    EXPECT_TRUE(em.HasComponent<Marker>(copy));
    EXPECT_EQ(em.GetBuffer<Hit>(copy).Length(), 6);
    EXPECT_EQ(em.GetBuffer<Hit>(copy)[5].Amount, 5);
    EXPECT_EQ(em.GetComponentObject<Tracked>(copy).Text, "kept");
    for (TypeIndex dropped : {TypeOf<TemplateTag>(), TypeOf<LastWords>(), TypeOf<Mourned>(), TypeOf<Obituary>()})
        EXPECT_FALSE(em.HasComponent(copy, dropped)) << TypeManager::GetInfo(dropped).Name;

    EXPECT_TRUE(em.HasComponent<TemplateTag>(source)) << "the source is left as it was";
    EXPECT_EQ(em.GetBuffer<Obituary>(source).Length(), 1);
    // WithPresent matches Health even though it is disabled, and the source is passed over because
    // it carries TemplateTag. Only the copy is left.
    EXPECT_EQ(em.CreateEntityQuery(EntityQueryDesc().WithPresent<Health>()).ToEntityArray(), std::vector{copy});
}

// The two patterns give all four combinations of bits: at 0 only Stunned is on, at 1 only Health,
// at 3 neither and at 5 both. Bits taken from a neighbouring source would therefore soon show up.
// The sources carry no TemplateTag, so plain entities can be instantiated as well.
TEST(Instantiate, BitsOfEachCopyMatchItsSourceAcrossManySources) {
    EntityManager em;
    std::vector<Entity> sources;
    for (int i = 0; i < 200; ++i) {
        const Entity e = em.CreateEntity<Health, Stunned>();
        em.SetComponentData(e, Health(i));
        em.SetComponentEnabled<Health>(e, i % 3 != 0);
        em.SetComponentEnabled<Stunned>(e, i % 5 == 0);
        sources.push_back(e);
    }
    for (int i = 0; i < 200; ++i) {
        const Entity copy = em.Instantiate(sources[size_t(i)]);
        ASSERT_EQ(em.GetComponentData<Health>(copy).Value, i);
        ASSERT_EQ(em.IsComponentEnabled<Health>(copy), i % 3 != 0) << i;
        ASSERT_EQ(em.IsComponentEnabled<Stunned>(copy), i % 5 == 0) << i;
    }
}

// A template of three entities: a root (pointing at itself), a child pointing at its sibling,
// and a sibling pointing outside the group; the root's buffer names both children and an
// outsider. Listed in the group with the root in the middle, which the root need not be.
struct LinkedTemplate {
    EntityManager em;
    Entity outsider, root, child, sibling;

    LinkedTemplate() {
        // Never listed in the group, so it is not cloned, and references to it must come through
        // unchanged.
        outsider = em.CreateEntity<Position>();
        root = em.CreateEntity<TemplateTag, Target>();
        child = em.CreateEntity<TemplateTag, Target>();
        sibling = em.CreateEntity<TemplateTag, Target, Health>();
        em.SetComponentData(root, Target(root));
        em.SetComponentData(child, Target(sibling));
        em.SetComponentData(sibling, Target(outsider));
        em.SetComponentData(sibling, Health(9));
        auto links = em.AddBuffer<LinkedEntityGroup>(root);
        // This order fixes the positions the tests rely on: 0 is the child, 1 the root and 2 the
        // sibling.
        for (Entity e : {child, root, sibling}) links.Add(LinkedEntityGroup{{}, e});
        auto targets = em.AddBuffer<TargetElement>(root);
        // The outsider sits between two members, so remapping has to decide element by element.
        for (Entity e : {child, outsider, sibling}) targets.Add(TargetElement(e));
    }

    Entity TargetOf(Entity e) const { return em.GetComponentData<Target>(e).Value; }

    // The clones of child, root and sibling, in that order, read from a root copy's group.
    std::vector<Entity> Group(Entity rootCopy) {
        std::vector<Entity> group;
        for (const LinkedEntityGroup& link : em.GetBuffer<LinkedEntityGroup>(rootCopy)) group.push_back(link.Value);
        return group;
    }
};

TEST(Instantiate, ClonesTheLinkedGroupAndRemapsReferencesInsideIt) {
    LinkedTemplate t;
    // Counts the templates as well: four entities here, and seven after one copy of the
    // three-member group.
    const int before = t.em.EntityCount();
    const Entity rootCopy = t.em.Instantiate(t.root);
    EXPECT_EQ(t.em.EntityCount(), before + 3);

    const std::vector<Entity> group = t.Group(rootCopy);
    ASSERT_EQ(group.size(), 3u);
    const Entity childCopy = group[0], siblingCopy = group[2];
    // Instantiate returns the clone of the entity it was given, wherever that stands in the group,
    // and not the clone of the first entry.
    EXPECT_EQ(group[1], rootCopy);
    for (Entity e : group) {
        EXPECT_TRUE(t.em.Exists(e));
        EXPECT_FALSE(t.em.HasComponent<TemplateTag>(e));
        // No clone may be one of the originals, which would mean a reference in the group was
        // copied without being remapped.
        for (Entity original : {t.root, t.child, t.sibling}) EXPECT_NE(e, original);
    }
    EXPECT_EQ(t.TargetOf(rootCopy), rootCopy);
    EXPECT_EQ(t.TargetOf(childCopy), siblingCopy);
    EXPECT_EQ(t.TargetOf(siblingCopy), t.outsider) << "a reference outside the group is left alone";
    EXPECT_EQ(t.em.GetComponentData<Health>(siblingCopy).Value, 9);

    const auto targets = t.em.GetBuffer<TargetElement>(rootCopy);
    ASSERT_EQ(targets.Length(), 3);
    EXPECT_EQ(targets[0].Value, childCopy);
    EXPECT_EQ(targets[1].Value, t.outsider);
    EXPECT_EQ(targets[2].Value, siblingCopy);

    // Remapping must write to the clones only, so the source's component and its group buffer are
    // read again.
    EXPECT_EQ(t.TargetOf(t.child), t.sibling) << "the template keeps its own references";
    EXPECT_EQ(t.Group(t.root), (std::vector{t.child, t.root, t.sibling}));
}

TEST(Instantiate, ManyCopiesAreSeparateGroups) {
    LinkedTemplate t;
    std::vector<Entity> roots;
    // Only the root of each copy is returned; the other members are reached through that root's
    // own group buffer.
    t.em.Instantiate(t.root, 5, roots);
    ASSERT_EQ(roots.size(), 5u);
    std::vector<Entity> everyMember;
    for (Entity rootCopy : roots) {
        const std::vector<Entity> group = t.Group(rootCopy);
        ASSERT_EQ(group.size(), 3u);
        EXPECT_EQ(group[1], rootCopy);
        EXPECT_EQ(t.TargetOf(rootCopy), rootCopy);
        EXPECT_EQ(t.TargetOf(group[0]), group[2]) << "each copy points into its own group";
        everyMember.insert(everyMember.end(), group.begin(), group.end());
    }
    // std::unique only finds equal neighbours, so the list is sorted first. Getting the end back
    // means it found no duplicate.
    auto sorted = Sorted(everyMember);
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "no entity belongs to two copies";
    // The four original entities plus five copies of three.
    EXPECT_EQ(t.em.EntityCount(), 4 + 15);
}

// Many copies at once are made in runs; they must land where, and as which entities, copies
// made one at a time would, whether or not chunk ends split a copy and freed indices are reused.
TEST(Instantiate, ManyAtOnceMatchOneAtATime) {
    // One set-up for the comparison. Each number changes where clones land or which indices they
    // receive, without changing what a copy should contain.
    struct Case {
        const char* Name;
        int Copies;
        int FreedIndices;    // destroyed before copying, so their indices are reused first
        int PlainTargets;    // entities already in the two-member target archetype: 1 leaves odd room
    };
    const Case cases[] = {
        {"one copy", 1, 0, 0},
        {"a chunk's worth and more", 5000, 0, 0},
        {"a chunk end splitting a copy", 5000, 0, 1},
        {"freed indices reused", 300, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fourth member, pointing at the child, shares the child's archetype.
        auto make = [&](LinkedTemplate& t) {
            // The group becomes child, root, sibling, extra. Without the marker, the clones of
            // child and extra hold the same components, so each copy puts two entities into one
            // archetype.
            const Entity extra = t.em.CreateEntity<TemplateTag, Target>();
            t.em.SetComponentData(extra, Target(t.child));
            t.em.GetBuffer<LinkedEntityGroup>(t.root).Add(LinkedEntityGroup{{}, extra});
            // Gives the bulk path a disabled bit to carry over, checked on member 2 of each copy.
            t.em.SetComponentEnabled<Health>(t.sibling, false);
            // Clones enter this archetype in pairs. One entity already there shifts the pairs by
            // one, so a chunk with an even number of places ends between the two clones of one
            // copy.
            for (int i = 0; i < c.PlainTargets; ++i) t.em.CreateEntity<Target>();
            std::vector<Entity> scratch;
            t.em.CreateEntities(std::vector{TypeOf<Velocity>()}, c.FreedIndices, &scratch);
            // Creating and then destroying leaves that many indices free for reuse. With a count
            // of 0 it changes nothing.
            t.em.DestroyEntities(scratch);
        };
        // Two managers taken through identical steps, so that equal entity values in them stand
        // for the same allocation history.
        LinkedTemplate many, single;
        make(many);
        make(single);
        std::vector<Entity> manyRoots, singleRoots;
        many.em.Instantiate(many.root, c.Copies, manyRoots);
        for (int i = 0; i < c.Copies; ++i) singleRoots.push_back(single.em.Instantiate(single.root));

        // Compares whole entities, so the bulk call must hand out the same identities in the same
        // order as the single calls.
        ASSERT_EQ(manyRoots, singleRoots);
        const std::vector<Entity> group = many.Group(manyRoots.back());
        ASSERT_EQ(group.size(), 4u);
        // Looks at the chunks that hold the last copy's members, where a difference in placement
        // from earlier copies would have added up.
        for (Entity member : group) EXPECT_EQ(ChunkContents(many.em, member), ChunkContents(single.em, member));
        for (Entity rootCopy : manyRoots) {
            const std::vector<Entity> members = many.Group(rootCopy);
            ASSERT_EQ(members, single.Group(rootCopy));
            EXPECT_EQ(many.TargetOf(rootCopy), rootCopy);
            EXPECT_EQ(many.TargetOf(members[0]), members[2]);
            EXPECT_EQ(many.TargetOf(members[2]), many.outsider);
            EXPECT_EQ(many.TargetOf(members[3]), members[0]);
            EXPECT_FALSE(many.em.IsComponentEnabled<Health>(members[2]));
            EXPECT_EQ(many.em.GetComponentData<Health>(members[2]).Value, 9);
            const auto targets = many.em.GetBuffer<TargetElement>(rootCopy);
            ASSERT_EQ(targets.Length(), 3);
            EXPECT_EQ(targets[0].Value, members[0]);
            EXPECT_EQ(targets[1].Value, many.outsider);
            EXPECT_EQ(targets[2].Value, members[2]);
            // With up to 5000 copies, one fault would otherwise be reported thousands of times.
            // The asserts return by themselves; this does the same for the expects.
            if (HasFailure()) return;
        }
    }
}

// Such an entity is treated as a group of one: a reference to itself follows the copy, and a
// reference to anything else is kept.
TEST(Instantiate, AnEntityWithoutAGroupRemapsReferencesToItself) {
    EntityManager em;
    const Entity other = em.CreateEntity();
    const Entity self = em.CreateEntity<Target>();
    em.SetComponentData(self, Target(self));
    const Entity pointing = em.CreateEntity<Target>();
    em.SetComponentData(pointing, Target(other));
    const Entity selfCopy = em.Instantiate(self);
    EXPECT_EQ(em.GetComponentData<Target>(selfCopy).Value, selfCopy);
    EXPECT_EQ(em.GetComponentData<Target>(em.Instantiate(pointing)).Value, other);
}

TEST(Instantiate, AMissingSourceOrGroupMemberFailsAndCreatesNothing) {
    LinkedTemplate t;
    const Entity gone = t.em.CreateEntity();
    t.em.DestroyEntity(gone);
    EXPECT_THROW(t.em.Instantiate(gone), EcsError);

    // The root's group still lists the sibling, so copying now meets an entity that no longer
    // exists.
    t.em.DestroyEntity(t.sibling);
    const int before = t.em.EntityCount();
    try {
        t.em.Instantiate(t.root);
        FAIL() << "expected an EcsError";
    } catch (const EcsError& error) {
        // The message must name the missing member, not just the root that was asked for.
        EXPECT_NE(std::string(error.what()).find(t.sibling.ToString()), std::string::npos) << error.what();
    }
    EXPECT_EQ(t.em.EntityCount(), before) << "no partial copy is left behind";
}

TEST(LinkedGroup, DestroyingTheHolderDestroysTheGroup) {
    LinkedTemplate t;
    const Entity rootCopy = t.em.Instantiate(t.root);
    const std::vector<Entity> group = t.Group(rootCopy);

    // Removes the clone of the child, which holds no group of its own. The root copy's group now
    // lists an entity that is gone, and destroying that root below must cope with it.
    t.em.DestroyEntity(group[0]);
    EXPECT_FALSE(t.em.Exists(group[0]));
    EXPECT_TRUE(t.em.Exists(rootCopy)) << "a member alone takes nobody with it";

    t.em.DestroyEntity(rootCopy);
    for (Entity e : group) EXPECT_FALSE(t.em.Exists(e)) << e.ToString();
    EXPECT_TRUE(t.em.Exists(t.outsider));
    // The copy's group names clones only, so destroying it must not reach the template it came
    // from.
    EXPECT_TRUE(t.em.Exists(t.root));

    t.em.DestroyEntity(t.root);
    // Of the seven entities only the outsider is left. The sibling pointed at it, but a reference
    // does not make it a member.
    EXPECT_EQ(t.em.EntityCount(), 1);
}

}  // namespace
}  // namespace Velmora::Ecs::Test
