/*
 * Checks the shape queries of colliders and how a collider finds its body. The ClosestPoint tests
 * compare world-space answers with points worked out by hand. They neither activate an object nor
 * run a step, so the answers must come from the current transform and fields alone. The last test
 * climbs a chain of parents instead, and there activation and the enabled state decide the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/CapsuleCollider.h"
#include "engine/scenephysics/CharacterController.h"
#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/SphereCollider.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;

struct PointCase {
    float3 query;
    float3 closest;
};

// Compares axis by axis, so a failure names the shape and the query that missed. A query inside
// the shape is expected back unchanged, not pushed out to the surface.
void ExpectClosest(const Collider& collider, const std::vector<PointCase>& cases, const char* what) {
    for (const PointCase& c : cases) {
        const float3 found = collider.ClosestPoint(c.query);
        EXPECT_NEAR(found.x, c.closest.x, 1e-5f) << what << " from " << c.query.x << "," << c.query.y << "," << c.query.z;
        EXPECT_NEAR(found.y, c.closest.y, 1e-5f) << what << " from " << c.query.x << "," << c.query.y << "," << c.query.z;
        EXPECT_NEAR(found.z, c.closest.z, 1e-5f) << what << " from " << c.query.x << "," << c.query.y << "," << c.query.z;
    }
}

TEST(ClosestPoint, OnABoxTurnedScaledAndOffCentre) {
    PhysicsScene s;
    SceneObject& object = s.Object("Box", float3(1.0f, 0.0f, 0.0f));
    // Turned so that local +Z points along world +X and local +X along world -Z; stretched twice
    // along local X.
    object.GetTransform().LocalRotation = glm::angleAxis(glm::radians(90.0f), float3(0.0f, 1.0f, 0.0f));
    object.GetTransform().LocalScale = float3(2.0f, 1.0f, 1.0f);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    // The offset is in local space: local z then spans 0 to 1, which the turn maps to world x from
    // 1 to 2. Local x spans -0.5 to 0.5, and the scale of 2 makes that -1 to 1 along world z.
    box.Center = float3(0.0f, 0.0f, 0.5f);
    // In the world: x in [1, 2], y in [-0.5, 0.5], z in [-1, 1].
    ExpectClosest(box,
                  {
                      {float3(5.0f, 3.0f, 0.25f), float3(2.0f, 0.5f, 0.25f)},
                      {float3(1.2f, 0.0f, -3.0f), float3(1.2f, 0.0f, -1.0f)},
                      {float3(-4.0f, -4.0f, 4.0f), float3(1.0f, -0.5f, 1.0f)},
                      {float3(1.5f, 0.1f, 0.9f), float3(1.5f, 0.1f, 0.9f)},
                  },
                  "box");
}

TEST(ClosestPoint, OnASphereScaledByItsLargestAxis) {
    PhysicsScene s;
    SceneObject& object = s.Object("Sphere", float3(0.0f, 2.0f, 0.0f));
    object.GetTransform().LocalScale = float3(1.0f, 3.0f, 2.0f);
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    // The largest scale, 3, applies to the whole radius: 0.5 * 3 = 1.5. For the query (3, 6, 0)
    // the offset from the centre is (3, 4, 0), of length 5, so the surface point lies at (0.6,
    // 0.8) * 1.5 = (0.9, 1.2) from the centre, that is (0.9, 3.2, 0) in the world.
    sphere.Radius = 0.5f;
    ExpectClosest(sphere,
                  {
                      {float3(0.0f, 2.0f, 10.0f), float3(0.0f, 2.0f, 1.5f)},
                      {float3(3.0f, 6.0f, 0.0f), float3(0.9f, 3.2f, 0.0f)},
                      {float3(0.5f, 2.5f, 0.0f), float3(0.5f, 2.5f, 0.0f)},
                  },
                  "sphere");
}

TEST(ClosestPoint, OnCapsulesAlongEachAxis) {
    const float rootTen = std::sqrt(10.0f);
    struct Case {
        CapsuleDirection direction;
        float3 query;
        float3 closest;
    };
    // Height 3 includes the round ends, so the inner segment reaches 3 / 2 - 0.5 = 1 either side
    // of the centre. From (4, 1, 0) the nearest segment point is (1, 0, 0). The offset (3, 1, 0)
    // has length root ten, and scaling it to the radius 0.5 gives the first expected point. The
    // last query is 0.3 from its segment end, inside the capsule, and comes back as it is.
    const std::vector<Case> cases = {
        {CapsuleDirection::X, float3(4.0f, 1.0f, 0.0f), float3(1.0f + 1.5f / rootTen, 0.5f / rootTen, 0.0f)},
        {CapsuleDirection::X, float3(0.3f, 2.0f, 0.0f), float3(0.3f, 0.5f, 0.0f)},
        {CapsuleDirection::Y, float3(0.0f, -7.0f, 0.0f), float3(0.0f, -1.5f, 0.0f)},
        {CapsuleDirection::Y, float3(0.0f, 0.9f, -2.0f), float3(0.0f, 0.9f, -0.5f)},
        {CapsuleDirection::Z, float3(0.0f, 0.0f, 9.0f), float3(0.0f, 0.0f, 1.5f)},
        {CapsuleDirection::Z, float3(0.1f, 0.2f, 1.2f), float3(0.1f, 0.2f, 1.2f)},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        SceneObject& object = s.Object("Capsule");
        CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
        capsule.Radius = 0.5f;
        capsule.Height = 3.0f;
        capsule.Direction = c.direction;
        ExpectClosest(capsule, {{c.query, c.closest}}, ("capsule along " + std::to_string(int(c.direction))).c_str());
    }

    // Shorter than its two radii, a capsule is a sphere.
    PhysicsScene s;
    SceneObject& object = s.Object("Stub", float3(0.0f, 1.0f, 0.0f));
    CapsuleCollider& stub = object.AddComponent<CapsuleCollider>();
    // The segment length must be held at zero here, since 0.2 less two radii is negative. What is
    // left is a sphere of the default radius 0.5, with its top at y = 1.5.
    stub.Height = 0.2f;
    ExpectClosest(stub, {{float3(0.0f, 5.0f, 0.0f), float3(0.0f, 1.5f, 0.0f)}}, "stub capsule");

    // A character controller answers as an upright capsule: its default height of 2 puts the top
    // one unit above the centre.
    CharacterController& character = s.Object("Character", float3(0.0f, 1.0f, 0.0f)).AddComponent<CharacterController>();
    ExpectClosest(character, {{float3(0.0f, 5.0f, 0.0f), float3(0.0f, 2.0f, 0.0f)}}, "character");
}

TEST(Collider, ItsAttachedBodyIsTheNearestEnabledOneAbove) {
    PhysicsScene s;
    SceneObject& root = s.Object("Root");
    Rigidbody& outer = root.AddComponent<Rigidbody>();
    SceneObject& arm = s.Object("Arm", float3(0.0f), &root);
    Rigidbody& inner = arm.AddComponent<Rigidbody>();
    SceneObject& hand = s.Object("Hand", float3(0.0f), &arm);
    BoxCollider& box = hand.AddComponent<BoxCollider>();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr) << "nothing is enabled before activation";
    s.Activate(root);
    EXPECT_EQ(box.AttachedRigidbody(), &inner);
    // Disabling the inner body makes the search carry on to the next parent at once, with no step
    // in between.
    inner.SetEnabled(false);
    EXPECT_EQ(box.AttachedRigidbody(), &outer);
}

}  // namespace
