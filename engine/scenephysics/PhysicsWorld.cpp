/*
 * Runs a scene runtime's colliders and rigid bodies through Bullet, one step at a time. Adding a
 * component only lists an entry for it; its Bullet object is built later, mostly when the next
 * step resolves which body each collider belongs to. Step pushes transforms, velocities and summed
 * forces into Bullet, simulates, writes the results back and reports trigger overlaps by
 * comparison with the last step's. Characters are swept through the Bullet world at the moment
 * they move. Entries own their shapes and objects, which must leave the world or their compound
 * before the entry is freed.
 */
#include "engine/scenephysics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scenephysics/CharacterController.h"
#include "engine/scenephysics/Collider.h"
#include "engine/scenephysics/ITriggerListener.h"
#include "engine/scenephysics/Rigidbody.h"

namespace Velmora::ScenePhysics {

namespace {

btVector3 ToBullet(const float3& v) { return btVector3(v.x, v.y, v.z); }
// Bullet's constructor takes w last, while the quaternion built in FromBullet takes it first.
btQuaternion ToBullet(const quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
float3 FromBullet(const btVector3& v) { return float3(v.x(), v.y(), v.z()); }
// Bullet keeps poses as matrices, so a quaternion read back carries rounding; normalizing stops it
// from building up in the transforms.
quaternion FromBullet(const btQuaternion& q) { return glm::normalize(quaternion(q.w(), q.x(), q.y(), q.z())); }
btTransform Pose(const float3& position, const quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Which pairs Bullet's broadphase lets through. Triggers, and bodies with no solid collider, take
// part in no pair: triggers are tested on their own after each step, and a body without colliders
// touches nothing.
constexpr int DynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int KinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int TriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int CharacterGroup = btBroadphaseProxy::CharacterFilter;
// Bullet lets a pair through only when each side's group is in the other's mask, so both sides
// have to agree.
constexpr int DynamicMask = DynamicGroup | StaticGroup | KinematicGroup | CharacterGroup;

// What a Bullet object's user pointer points at, by its user index.
enum ObjectKind : int { GroundObject = 0, ColliderObject = 1, BodyObject = 2 };

// Bullet shapes need some thickness; a flat collider still blocks and overlaps as a thin one.
constexpr float MinimumSize = 1e-4f;
// A character stops this far short of what it runs into, so that the next sweep does not start in
// contact and find itself stuck.
constexpr float CharacterSkin = 0.005f;
// The most sweeps one move may take; motion still left after the last is dropped.
constexpr int CharacterSlides = 4;
// Bodies without colliders turn like a solid ball of radius 0.5.
constexpr float BareInertiaPerMass = 0.1f;
// Relative collider poses closer than this to the last ones do not reshape the body: they come
// out of the transforms anew each step, with rounding noise.
constexpr float ChildPoseTolerance = 1e-5f;

// Lets Of find the world of a runtime. A world enters in its constructor and leaves in its
// destructor; the list owns neither pointer.
std::vector<std::pair<const Scenes::SceneRuntime*, PhysicsWorld*>>& Worlds() {
    static std::vector<std::pair<const Scenes::SceneRuntime*, PhysicsWorld*>> worlds;
    return worlds;
}

// The sizes a Bullet shape is built from. Fields the type does not use keep their defaults, so an
// unchanged collider compares equal and keeps its shape from step to step.
struct ShapeKey {
    ColliderGeometry::Kind Type = ColliderGeometry::Kind::Sphere;
    float3 HalfExtents{0.0f};
    float Radius = 0.0f;
    float HalfSegment = 0.0f;
    int Axis = 1;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

// Reduces a geometry to what MakeShape needs. The pose is left out, so moving a collider does not
// rebuild its shape.
ShapeKey KeyOf(const ColliderGeometry& g) {
    ShapeKey key;
    key.Type = g.Type;
    switch (g.Type) {
        case ColliderGeometry::Kind::Box: key.HalfExtents = glm::max(g.HalfExtents, float3(MinimumSize)); break;
        case ColliderGeometry::Kind::Sphere: key.Radius = std::max(g.Radius, MinimumSize); break;
        case ColliderGeometry::Kind::Capsule:
            key.Radius = std::max(g.Radius, MinimumSize);
            key.HalfSegment = g.HalfSegment;
            key.Axis = g.Axis;
            break;
    }
    return key;
}

// Bullet's capsules take the distance between the end spheres' centres, not the full height:
// radius 0.5 and height 2 at scale 1 give a HalfSegment of 0.5 and a length of 1. Without a
// segment the capsule becomes a sphere.
std::unique_ptr<btConvexShape> MakeShape(const ShapeKey& key) {
    switch (key.Type) {
        case ColliderGeometry::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(key.HalfExtents));
        case ColliderGeometry::Kind::Sphere: break;
        case ColliderGeometry::Kind::Capsule: {
            if (key.HalfSegment <= 0.0f) break;
            const float length = key.HalfSegment * 2.0f;
            if (key.Axis == 0) return std::make_unique<btCapsuleShapeX>(key.Radius, length);
            if (key.Axis == 2) return std::make_unique<btCapsuleShapeZ>(key.Radius, length);
            return std::make_unique<btCapsuleShape>(key.Radius, length);
        }
    }
    return std::make_unique<btSphereShape>(key.Radius);
}

bool Finite(const float3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Near(const float3& a, const float3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), float3(ChildPoseTolerance))); }
bool Near(const quaternion& a, const quaternion& b) {
    const float4 p(a.x, a.y, a.z, a.w), q(b.x, b.y, b.z, b.w);
    const float4 tolerance(ChildPoseTolerance);
    // q and -q are the same rotation.
    return glm::all(glm::lessThanEqual(glm::abs(p - q), tolerance)) || glm::all(glm::lessThanEqual(glm::abs(p + q), tolerance));
}

// Factors to multiply a vector by: 0 on a frozen axis, 1 on a free one. Freezing Y alone gives (1,
// 0, 1).
float3 Mask(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return float3(HasAll(constraints, x) ? 0.0f : 1.0f, HasAll(constraints, y) ? 0.0f : 1.0f, HasAll(constraints, z) ? 0.0f : 1.0f);
}
float3 LinearMask(RigidbodyConstraints c) {
    return Mask(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
}
float3 AngularMask(RigidbodyConstraints c) {
    return Mask(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
}

// Velocity kept per second for a drag of `drag`, in Bullet's damping terms (it keeps (1 - d)^dt).
float Damping(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }

}  // namespace

struct BodyEntry;

// How a collider stands in Bullet when it is not part of a body's compound shape.
enum class Standing : uint8_t { None, Static, Trigger, Character };

// What the world keeps about a collider. Once resolved, it is represented either by its own Object
// or as a child of Body's compound, not by both. Object is declared after Shape so that it is
// destroyed first, as it points to the shape.
struct ColliderEntry {
    Collider* Component = nullptr;
    uint64_t Order = 0;  // when it joined; orders trigger pairs
    bool IsCharacter = false;
    ShapeKey Key;
    std::unique_ptr<btConvexShape> Shape;
    // Standalone colliders (static, trigger, character) have an object of their own.
    std::unique_ptr<btCollisionObject> Object;
    Standing Stands = Standing::None;
    BodyEntry* Body = nullptr;  // the attached rigid body
    bool InCompound = false;    // part of Body's shape now
    // The pose last given to the compound, in the body's space; UpdateChildPoses compares against
    // it.
    float3 RelativePosition{0.0f};
    quaternion RelativeRotation = Math::Identity();
};

// What the world keeps about a rigid body. Body is declared after the two shapes it can point to,
// so it is destroyed before them.
struct BodyEntry {
    Rigidbody* Component = nullptr;
    // The body's shape while it has no solid colliders.
    std::unique_ptr<btEmptyShape> Empty;
    std::unique_ptr<btCompoundShape> Compound;
    std::unique_ptr<btRigidBody> Body;
    std::vector<ColliderEntry*> Children;  // the compound's children, by index
    bool Dirty = true;  // shape or kind must be rebuilt before the next step
    bool InWorld = false;
    // The kind the Bullet body was built as; a difference from IsKinematic calls for a rebuild.
    bool Kinematic = false;
    // Asks for mass and inertia to be set again without a full rebuild.
    bool InertiaDirty = true;
    float BuiltMass = 0.0f;
    // The transform's local pose as the last step left it; anything else is a teleport.
    float3 LastLocalPosition{0.0f};
    quaternion LastLocalRotation = Math::Identity();
};

// Two colliders by their Order, the smaller first, so a pair looks the same from both sides.
// Orders instead of pointers let a pair name a collider that has since gone.
struct TriggerPair {
    uint64_t First = 0;
    uint64_t Second = 0;
    friend auto operator<=>(const TriggerPair&, const TriggerPair&) = default;
};

enum class TriggerEvent : uint8_t { Enter, Stay, Exit };

// The Bullet side of the world. The parts that World uses are declared before it and so outlive
// it. Ground, Bodies and Colliders come after it and are destroyed first, which is why
// ~PhysicsWorld has to take their objects out of World beforehand.
struct PhysicsWorld::Impl {
    explicit Impl(Scenes::SceneRuntime& runtime) : Runtime(runtime) {
        // The member initializers have run by now, so Configuration, Broadphase, Solver and
        // Gravity are ready to use.
        Dispatcher = std::make_unique<btCollisionDispatcher>(Configuration.get());
        World = std::make_unique<btDiscreteDynamicsWorld>(Dispatcher.get(), Broadphase.get(), Solver.get(), Configuration.get());
        World->setGravity(ToBullet(Gravity));
    }

    Scenes::SceneRuntime& Runtime;
    std::unique_ptr<btDefaultCollisionConfiguration> Configuration = std::make_unique<btDefaultCollisionConfiguration>();
    std::unique_ptr<btCollisionDispatcher> Dispatcher;
    std::unique_ptr<btDbvtBroadphase> Broadphase = std::make_unique<btDbvtBroadphase>();
    std::unique_ptr<btSequentialImpulseConstraintSolver> Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    std::unique_ptr<btDiscreteDynamicsWorld> World;

    float3 Gravity{0.0f, -9.81f, 0.0f};
    std::optional<float> GroundHeight;
    std::unique_ptr<btStaticPlaneShape> GroundShape;
    std::unique_ptr<btCollisionObject> Ground;

    std::vector<std::unique_ptr<BodyEntry>> Bodies;         // in joining order
    std::vector<std::unique_ptr<ColliderEntry>> Colliders;  // in joining order, so by Order
    uint64_t NextOrder = 1;
    std::vector<TriggerPair> Overlaps;  // the last step's, sorted
    // True while listeners run; Step refuses to start then.
    bool Dispatching = false;

    // --- Lookup ---------------------------------------------------------------------------------

    ColliderEntry* Find(uint64_t order) const {
        // Binary search works because entries are appended with growing orders and erasing keeps
        // the sequence. A null result means the collider has left.
        auto it = std::lower_bound(Colliders.begin(), Colliders.end(), order,
                                   [](const std::unique_ptr<ColliderEntry>& e, uint64_t o) { return e->Order < o; });
        return it != Colliders.end() && (*it)->Order == order ? it->get() : nullptr;
    }
    template <class Entries, class C>
    static auto FindOf(Entries& entries, const C& component) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->Component == &component; });
    }

    // --- Bullet objects -------------------------------------------------------------------------

    void RemoveObject(ColliderEntry& c) {
        if (!c.Object) return;
        // It leaves the world before it is freed, or Bullet would keep a dangling pointer.
        World->removeCollisionObject(c.Object.get());
        c.Object.reset();
        c.Stands = Standing::None;
    }

    void PlaceObject(ColliderEntry& c, const ColliderGeometry& g) {
        // Sets the pose only; the broadphase bounds stay old until they are updated separately or
        // by a step.
        c.Object->setWorldTransform(Pose(g.Position, g.Rotation));
    }

    // Gives a standalone collider the object its role needs.
    void Stand(ColliderEntry& c, Standing role, const ColliderGeometry& g) {
        // An object already in this role is kept but not moved, so callers place it themselves.
        if (c.Object && c.Stands == role) return;
        RemoveObject(c);
        c.Object = std::make_unique<btCollisionObject>();
        c.Object->setCollisionShape(c.Shape.get());
        // Colliders holds entries by unique_ptr, so this address stays valid as the list grows;
        // the callbacks get back to the entry through it.
        c.Object->setUserPointer(&c);
        c.Object->setUserIndex(ColliderObject);
        int group = StaticGroup, mask = DynamicGroup;
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (role == Standing::Trigger) {
            group = TriggerGroup;
            // A mask of 0 keeps it out of pairs and also tells SweepCollector that it does not
            // block.
            mask = 0;
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        } else if (role == Standing::Character) {
            group = CharacterGroup;
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        c.Object->setCollisionFlags(flags);
        // Placed before it is added, since Bullet computes its first bounds from the pose.
        PlaceObject(c, g);
        World->addCollisionObject(c.Object.get(), group, mask);
        c.Stands = role;
    }

    void Reshape(ColliderEntry& c, const ShapeKey& key) {
        // The object points to the old shape, so it goes first; Stand makes a new one if the
        // collider still needs it. A collider in a compound must have been released by
        // DropCompound before this.
        RemoveObject(c);
        c.Shape = MakeShape(key);
        c.Key = key;
    }

    // Takes the body out of the world and drops its compound, so that its children's shapes may
    // change or go; the next step rebuilds it.
    void DropCompound(BodyEntry& b) {
        if (b.InWorld) World->removeRigidBody(b.Body.get());
        b.InWorld = false;
        // The body must point elsewhere before the compound is freed.
        if (b.Body) b.Body->setCollisionShape(b.Empty.get());
        b.Compound.reset();
        for (ColliderEntry* child : b.Children) child->InCompound = false;
        b.Children.clear();
        b.Dirty = true;
    }

    // Gives Bullet the current mass with matching inertia, and notes the mass so that BeforeStep
    // can tell when it changes. It runs after the compound is in place, as the shape decides the
    // inertia.
    void ApplyMass(BodyEntry& b) {
        btRigidBody& body = *b.Body;
        const float mass = b.Component->EffectiveMass();
        if (b.Kinematic) {
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            // Bullet marks zero-mass bodies static; a kinematic one must stay movable.
            body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            // Stays in use when there is no compound: a mass of 2 gives 0.2 about each axis.
            btVector3 inertia(mass * BareInertiaPerMass, mass * BareInertiaPerMass, mass * BareInertiaPerMass);
            if (b.Compound) b.Compound->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
        }
        body.updateInertiaTensor();
        b.BuiltMass = mass;
        b.InertiaDirty = false;
    }

    // The collider's pose as seen from the body, which is what a compound child needs. Scale is
    // left out because the shape's sizes already include it. For a body turned 90 degrees about Y,
    // a collider one unit away along world -Z sits at local (1, 0, 0).
    void RelativePose(const BodyEntry& b, const ColliderGeometry& g, float3& position, quaternion& rotation) const {
        const Scenes::Transform& t = b.Component->GetTransform();
        const quaternion inverse = glm::inverse(t.Rotation());
        position = inverse * (g.Position - t.Position());
        rotation = glm::normalize(inverse * g.Rotation);
    }

    // Creates the Bullet body on first use, then sets up its compound, kind and mass anew. It
    // relies on Resolve having set the colliders' Body and Shape in this step. The body is out of
    // the world meanwhile, since its group and mask are given on adding.
    void Rebuild(BodyEntry& b) {
        Rigidbody& component = *b.Component;
        const Scenes::Transform& t = component.GetTransform();
        if (!b.Body) {
            b.Empty = std::make_unique<btEmptyShape>();
            // Without a motion state, poses are set and read directly around each step. ApplyMass
            // below replaces the mass and inertia given here.
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.Empty.get(), btVector3(1, 1, 1));
            b.Body = std::make_unique<btRigidBody>(info);
            b.Body->setUserPointer(&b);
            b.Body->setUserIndex(BodyObject);
            // Gravity is set per body at every step, from UseGravity.
            b.Body->setFlags(b.Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.Body->setCenterOfMassTransform(Pose(t.Position(), t.Rotation()));
            // Recorded as already known, so that BeforeStep does not take the first pose for a
            // teleport.
            b.LastLocalPosition = t.LocalPosition;
            b.LastLocalRotation = t.LocalRotation;
        }
        if (b.InWorld) World->removeRigidBody(b.Body.get());
        b.InWorld = false;
        // The children are gathered afresh: one may have become a trigger or found another body
        // since.
        for (ColliderEntry* child : b.Children) child->InCompound = false;
        b.Children.clear();
        for (const auto& c : Colliders)
            if (c->Body == &b && !c->IsCharacter && !c->Component->IsTrigger) b.Children.push_back(c.get());

        b.Body->setCollisionShape(b.Empty.get());
        b.Compound.reset();
        if (!b.Children.empty()) {
            b.Compound = std::make_unique<btCompoundShape>(true, int(b.Children.size()));
            for (ColliderEntry* child : b.Children) {
                RelativePose(b, child->Component->Geometry(), child->RelativePosition, child->RelativeRotation);
                // Children and compound are filled in the same order, so an index means the same
                // collider in both; UpdateChildPoses and OverlapCollector count on it.
                b.Compound->addChildShape(Pose(child->RelativePosition, child->RelativeRotation), child->Shape.get());
                child->InCompound = true;
            }
            b.Body->setCollisionShape(b.Compound.get());
        }

        b.Kinematic = component.IsKinematic;
        // Both flags are cleared first, so that a kinematic body can become dynamic again.
        int flags = b.Body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (b.Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.Body->setCollisionFlags(flags);
        // Mass comes before adding, because Bullet files a body as static or not at that moment.
        ApplyMass(b);

        const int group = b.Kinematic ? KinematicGroup : DynamicGroup;
        // A kinematic body pairs with dynamic ones only; a body without children gets 0 and pairs
        // with nothing.
        const int mask = b.Children.empty() ? 0 : b.Kinematic ? DynamicGroup : DynamicMask;
        World->addRigidBody(b.Body.get(), group, mask);
        // Sleeping bodies would miss teleports and forces; scenes are small enough to keep all awake.
        b.Body->forceActivationState(DISABLE_DEACTIVATION);
        b.InWorld = true;
        b.Dirty = false;
    }

    // Follows colliders that moved relative to their body without rebuilding the compound. Each
    // pose is compared with the last one applied, not the last one seen, so a slow drift adds up
    // and is applied once it passes the tolerance.
    void UpdateChildPoses(BodyEntry& b) {
        bool moved = false;
        for (size_t i = 0; i < b.Children.size(); ++i) {
            ColliderEntry& child = *b.Children[i];
            float3 position;
            quaternion rotation;
            RelativePose(b, child.Component->Geometry(), position, rotation);
            if (Near(position, child.RelativePosition) && Near(rotation, child.RelativeRotation)) continue;
            child.RelativePosition = position;
            child.RelativeRotation = rotation;
            // Passing false puts off the compound's bounds; they are recomputed once, after the
            // loop.
            b.Compound->updateChildTransform(int(i), Pose(position, rotation), false);
            moved = true;
        }
        if (!moved) return;
        b.Compound->recalculateLocalAabb();
        // Moved children spread the mass differently; for a dynamic body, BeforeStep applies that
        // next.
        b.InertiaDirty = true;
    }

    // --- Step -----------------------------------------------------------------------------------

    // Works out which body each collider belongs to and what it looks like now, and brings the
    // Bullet objects in line.
    void Resolve() {
        std::unordered_map<const Scenes::SceneObject*, BodyEntry*> bodyOf;
        // emplace keeps the first entry, so with two bodies on one object the colliders go to the
        // one that joined first.
        for (const auto& b : Bodies) bodyOf.emplace(&b->Component->Owner(), b.get());

        for (const auto& entry : Colliders) {
            ColliderEntry& c = *entry;
            BodyEntry* body = nullptr;
            // Characters stay free of bodies even below one. For other colliders the walk up the
            // parents stops at the nearest body.
            if (!c.IsCharacter)
                for (const Scenes::SceneObject* o = &c.Component->Owner(); o && !body; o = o->Parent())
                    if (auto it = bodyOf.find(o); it != bodyOf.end()) body = it->second;
            const ColliderGeometry g = c.Component->Geometry();
            const ShapeKey key = KeyOf(g);
            // The comparison is exact: a change of size, also through the object's scale, calls
            // for a new shape.
            const bool reshape = !c.Shape || !(key == c.Key);
            const bool solidPart = body && !c.IsCharacter && !c.Component->IsTrigger;

            // A compound refers to its children's shapes: drop it before a shape changes or leaves.
            if (c.InCompound && (reshape || c.Body != body || !solidPart)) DropCompound(*c.Body);
            // A new part joins through a rebuild. Once the body is dirty, further parts need no
            // second drop, as Rebuild gathers them together.
            if (solidPart && !c.InCompound && !body->Dirty) DropCompound(*body);
            if (reshape) Reshape(c, key);
            c.Body = body;

            if (solidPart) {
                // The compound represents it from here on; an object of its own would collide with
                // its own body.
                RemoveObject(c);
            } else {
                const Standing role = c.IsCharacter ? Standing::Character
                                      : c.Component->IsTrigger ? Standing::Trigger
                                                               : Standing::Static;
                Stand(c, role, g);
                // Needed when Stand kept the object it found.
                PlaceObject(c, g);
            }
        }
    }

    // Brings Bullet in line with the components before a step of length dt. Resolve must come
    // first, since Rebuild and UpdateChildPoses read the shapes and body links it sets.
    void BeforeStep(float dt) {
        Resolve();
        const btVector3 gravity = ToBullet(Gravity);
        for (const auto& entry : Bodies) {
            BodyEntry& b = *entry;
            Rigidbody& rb = *b.Component;
            const Scenes::Transform& t = rb.GetTransform();
            if (b.Body && rb.IsKinematic != b.Kinematic) b.Dirty = true;
            if (b.Dirty) Rebuild(b);
            else if (b.Compound) UpdateChildPoses(b);
            // Rebuild has done this already; here it catches a changed mass or moved children on a
            // body that was not rebuilt.
            if (!b.Kinematic && (b.InertiaDirty || rb.EffectiveMass() != b.BuiltMass)) ApplyMass(b);

            btRigidBody& body = *b.Body;
            const RigidbodyConstraints constraints = rb.Constraints;
            const float3 linearMask = LinearMask(constraints);
            const float3 angularMask = AngularMask(constraints);
            // Set on each step, so a change of UseGravity or of the world's gravity shows at the
            // next one. Bullet turns this acceleration into a force using the mass, so it comes
            // after ApplyMass.
            body.setGravity(rb.UseGravity && !b.Kinematic ? gravity : btVector3(0, 0, 0));
            // A drag of 1 becomes a damping of 1 - e^-1, about 0.632, so a step of 0.02 keeps
            // 0.368^0.02, about 0.98, of the velocity.
            body.setDamping(Damping(rb.Drag), Damping(rb.AngularDrag));
            body.setLinearFactor(ToBullet(linearMask));
            body.setAngularFactor(ToBullet(angularMask));
            // The gyroscopic term would turn a body about an axis it may not turn about.
            int flags = body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
            if (angularMask != float3(1.0f)) flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
            body.setFlags(flags);

            const bool pending = rb._forceSum != float3(0.0f) || rb._accelerationSum != float3(0.0f) ||
                                 rb._velocityChangeSum != float3(0.0f) || rb._torqueSum != float3(0.0f) ||
                                 rb._angularAccelerationSum != float3(0.0f) || rb._angularImpulseSum != float3(0.0f) ||
                                 rb._angularVelocityChangeSum != float3(0.0f);
            // The component's velocity is the starting point, so a value set between steps
            // replaces Bullet's.
            float3 linear = rb._linearVelocity;
            float3 angular = rb._angularVelocity;
            const float3 forceSum = rb._forceSum, accelerationSum = rb._accelerationSum, velocityChangeSum = rb._velocityChangeSum;
            const float3 torqueSum = rb._torqueSum, angularAccelerationSum = rb._angularAccelerationSum;
            const float3 angularImpulseSum = rb._angularImpulseSum, angularVelocityChangeSum = rb._angularVelocityChangeSum;
            // Cleared before the kinematic branch leaves the loop body, so forces on a kinematic
            // body are dropped instead of being saved up until it turns dynamic.
            rb._forceSum = rb._accelerationSum = rb._velocityChangeSum = float3(0.0f);
            rb._torqueSum = rb._angularAccelerationSum = rb._angularImpulseSum = rb._angularVelocityChangeSum = float3(0.0f);

            if (b.Kinematic) {
                // Bullet derives the velocity that pushes others from the move between steps.
                body.setCenterOfMassTransform(Pose(t.Position(), t.Rotation()));
                continue;
            }
            // Compares with the local pose AfterStep left. A moved parent alone is no teleport:
            // the local pose is the same, so Bullet's position stands.
            if (t.LocalPosition != b.LastLocalPosition || t.LocalRotation != b.LastLocalRotation) {
                body.setCenterOfMassTransform(Pose(t.Position(), t.Rotation()));
            } else if (angularMask == float3(0.0f)) {
                // Each step's matrix-to-quaternion round trip would let a locked rotation creep.
                btTransform pose = body.getWorldTransform();
                pose.setRotation(ToBullet(t.Rotation()));
                body.setCenterOfMassTransform(pose);
            }
            // The pose may just have turned, and the world-space inverse inertia read below must
            // match it.
            body.updateInertiaTensor();

            if (pending) {
                const float inverseMass = 1.0f / b.BuiltMass;
                // With a mass of 2 and a dt of 0.02, a force of 10 adds 10 * 0.5 * 0.02 = 0.1, an
                // acceleration of 10 adds 0.2, and a velocity change is added as it is.
                linear += forceSum * (inverseMass * dt) + accelerationSum * dt + velocityChangeSum;
                const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
                // Torques and angular impulses pass through the inertia; the other two sums do
                // not.
                angular += FromBullet(inverseInertia * ToBullet(torqueSum * dt + angularImpulseSum)) +
                           angularAccelerationSum * dt + angularVelocityChangeSum;
            }
            // Also clears velocity that was set directly along a frozen axis.
            linear *= linearMask;
            angular *= angularMask;
            // One bad component drops the whole vector, which keeps NaN and infinity from
            // spreading through the solver to other bodies.
            if (!Finite(linear)) linear = float3(0.0f);
            if (!Finite(angular)) angular = float3(0.0f);
            rb._linearVelocity = linear;
            rb._angularVelocity = angular;
            body.setLinearVelocity(ToBullet(linear));
            body.setAngularVelocity(ToBullet(angular));
        }
    }

    // Copies the results back: poses for dynamic bodies, velocities for both kinds. A kinematic
    // body's transform is an input and is left alone, while its velocity is the one Bullet derived
    // from its motion.
    void AfterStep() {
        for (const auto& entry : Bodies) {
            BodyEntry& b = *entry;
            if (!b.InWorld) continue;
            Rigidbody& rb = *b.Component;
            const btRigidBody& body = *b.Body;
            if (!b.Kinematic) {
                Scenes::Transform& t = rb.GetTransform();
                const btTransform& pose = body.getWorldTransform();
                const float3 linearMask = LinearMask(rb.Constraints);
                const float3 before = t.Position();
                float3 position = FromBullet(pose.getOrigin());
                // Frozen axes keep the transform's own value, so neither solver corrections nor
                // rounding can shift them.
                for (int axis = 0; axis < 3; ++axis)
                    if (linearMask[axis] == 0.0f) position[axis] = before[axis];
                t.SetPosition(position);
                if (AngularMask(rb.Constraints) != float3(0.0f)) t.SetRotation(FromBullet(pose.getRotation()));
                // Read back from the transform, not taken from the Bullet pose, so that the exact
                // comparison in BeforeStep holds until something else moves the object.
                b.LastLocalPosition = t.LocalPosition;
                b.LastLocalRotation = t.LocalRotation;
            }
            rb._linearVelocity = FromBullet(body.getLinearVelocity());
            rb._angularVelocity = FromBullet(body.getAngularVelocity());
        }
    }

    // --- Triggers -------------------------------------------------------------------------------

    struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
        // Out gets a pair per contact point, duplicates included; FindOverlaps removes them.
        OverlapCollector(const ColliderEntry& self, std::vector<TriggerPair>& out) : Self(self), Out(out) {}

        // Bullet's group test would keep triggers (which take part in no pair) out.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // The ground plane is given no user pointer, which leaves it out of trigger overlaps.
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer() != nullptr;
        }

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b,
                                 int, int) override {
            // Bullet also reports points that are near but still apart; a distance of 0 counts as
            // touching.
            if (point.getDistance() > 0.0f) return 0;
            // The two sides may come in either order.
            const btCollisionObjectWrapper* other = a->getCollisionObject() == Self.Object.get() ? b : a;
            const btCollisionObject* object = other->getCollisionObject();
            const ColliderEntry* found = nullptr;
            if (object->getUserIndex() == ColliderObject) {
                found = static_cast<const ColliderEntry*>(object->getUserPointer());
            } else if (object->getUserIndex() == BodyObject) {
                // A compound's child wrapper carries the child's index.
                const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
                if (other->m_index >= 0 && size_t(other->m_index) < body->Children.size()) found = body->Children[size_t(other->m_index)];
            }
            if (!found || found == &Self) return 0;
            // Colliders of one body do not trigger each other. Two colliders without a body both
            // hold null here, hence the first test.
            if (Self.Body && Self.Body == found->Body) return 0;
            // Trigger 7 touching 3 gives {3, 7}, the same pair that a trigger 3 would report from
            // its side.
            Out.push_back({std::min(Self.Order, found->Order), std::max(Self.Order, found->Order)});
            return 0;
        }

        const ColliderEntry& Self;
        std::vector<TriggerPair>& Out;
    };

    // Lists the pairs that overlap now and include a trigger, sorted and without duplicates, as
    // the merge in DispatchTriggers needs them.
    std::vector<TriggerPair> FindOverlaps() {
        // The step has moved transforms since Resolve, so triggers carried by a body have to be
        // placed again.
        for (const auto& c : Colliders)
            if (c->Object) PlaceObject(*c, c->Component->Geometry());
        // contactTest picks its candidates by these bounds.
        World->updateAabbs();
        std::vector<TriggerPair> found;
        for (const auto& c : Colliders) {
            if (c->Stands != Standing::Trigger) continue;
            OverlapCollector collector(*c, found);
            World->contactTest(c->Object.get(), collector);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    // Null is allowed, so the result of Find can be passed straight in. A collider waiting to be
    // destroyed counts as gone.
    bool Usable(const ColliderEntry* c) const { return c && c->Component->IsActiveAndEnabled() && !c->Component->IsDestroyRequested(); }

    // Tells both sides of a pair, starting with the collider that joined first. A side's listeners
    // are those on the collider's own object, then those on its body's object. Colliders are
    // looked up by order time and again, because a listener may remove them and so free their
    // entries.
    void Send(TriggerEvent event, const TriggerPair& pair) {
        for (int side = 0; side < 2; ++side) {
            const uint64_t selfOrder = side == 0 ? pair.First : pair.Second;
            const uint64_t otherOrder = side == 0 ? pair.Second : pair.First;
            const ColliderEntry* self = Find(selfOrder);
            if (!Usable(self) || !Usable(Find(otherOrder))) return;

            // Gathered before the first call, as a listener may change the component lists being
            // walked; a handle shows when its component has gone.
            std::vector<Scenes::Handle<Scenes::Component>> listeners;
            const Scenes::SceneObject& owner = self->Component->Owner();
            const Scenes::SceneObject* bodyOwner = self->Body ? &self->Body->Component->Owner() : nullptr;
            // When collider and body share an object, null takes the second place, so its
            // listeners are not called twice.
            for (const Scenes::SceneObject* object : {&owner, bodyOwner == &owner ? nullptr : bodyOwner}) {
                if (!object) continue;
                for (const auto& component : object->Components())
                    if (dynamic_cast<ITriggerListener*>(component.get())) listeners.emplace_back(component.get());
            }
            for (const auto& handle : listeners) {
                // Every listener may have disabled or destroyed either collider or the next listener.
                const ColliderEntry* me = Find(selfOrder);
                const ColliderEntry* other = Find(otherOrder);
                // Without either collider the pair is over, so the remaining listeners and the
                // other side are skipped. A missing listener below skips only itself.
                if (!Usable(me) || !Usable(other)) return;
                Scenes::Component* component = handle.Get();
                if (!component || !component->IsActiveAndEnabled() || component->IsDestroyRequested()) continue;
                Call(*component, event, *other->Component);
            }
        }
    }

    static void Call(Scenes::Component& component, TriggerEvent event, Collider& other) {
        // Not null, since Send collects only components for which this cast succeeds.
        auto* listener = dynamic_cast<ITriggerListener*>(&component);
        const char* name = event == TriggerEvent::Enter ? "OnTriggerEnter" : event == TriggerEvent::Stay ? "OnTriggerStay" : "OnTriggerExit";
        // A listener that throws is logged and the next one still runs. Anything not derived from
        // std::exception goes on up to the caller of Step.
        try {
            if (event == TriggerEvent::Enter) listener->OnTriggerEnter(other);
            else if (event == TriggerEvent::Stay) listener->OnTriggerStay(other);
            else listener->OnTriggerExit(other);
        } catch (const std::exception& e) {
            Log::Error("{} of {} on '{}' threw: {}", name, typeid(component).name(), component.Owner().Name(), e.what());
        }
    }

    // Compares the overlaps with the last step's by walking both sorted lists together. Last {1,2}
    // {1,3} and now {1,3} {2,3} give Exit for {1,2}, Stay for {1,3} and Enter for {2,3}.
    void DispatchTriggers() {
        std::vector<TriggerPair> now = FindOverlaps();
        std::vector<std::pair<TriggerPair, TriggerEvent>> events;
        events.reserve(now.size() + Overlaps.size());
        auto was = Overlaps.begin();
        for (const TriggerPair& pair : now) {
            // Old pairs that sort before this one are missing from the new list. They end with an
            // event if both colliders are still in the world, and silently otherwise.
            for (; was != Overlaps.end() && *was < pair; ++was)
                if (Find(was->First) && Find(was->Second)) events.push_back({*was, TriggerEvent::Exit});
            const bool stays = was != Overlaps.end() && *was == pair;
            if (stays) ++was;
            events.push_back({pair, stays ? TriggerEvent::Stay : TriggerEvent::Enter});
        }
        // What remains of the old list sorts after the last new pair, so it has ended too.
        for (; was != Overlaps.end(); ++was)
            if (Find(was->First) && Find(was->Second)) events.push_back({*was, TriggerEvent::Exit});
        // Stored before listeners run, so an exception from one does not make the next step report
        // these pairs as new.
        Overlaps = std::move(now);

        Dispatching = true;
        // Lowers the flag on an exception too; otherwise Step would refuse to run from then on.
        struct Reset {
            bool& Flag;
            ~Reset() { Flag = false; }
        } reset{Dispatching};
        for (const auto& [pair, event] : events) Send(event, pair);
    }

    // --- Characters -----------------------------------------------------------------------------

    struct SweepCollector final : btCollisionWorld::ClosestConvexResultCallback {
        SweepCollector(const btCollisionObject* self, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), Self(self), Direction(to - from) {}

        // Triggers and bodies without colliders collide with nothing, and neither do they block.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // The mask only tells here whether an object collides at all, so static colliders, the
            // ground and other characters block, although they form no broadphase pair with a
            // character.
            return proxy->m_clientObject != Self && proxy->m_collisionFilterMask != 0;
        }

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            // Bullet may give the normal in the hit object's space, while Direction is in world
            // space.
            const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                        : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // Moving away from (or along) something it already touches must stay possible.
            if (normal.dot(Direction) >= 0) return 1;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }

        const btCollisionObject* Self;
        btVector3 Direction;
    };

    // Sweeps the character's shape along the motion, sliding on what it meets, and returns how far
    // it got; the transform is left to the caller. Shape and object are brought up to date first,
    // as the character may have joined or changed since the last step.
    float3 MoveCharacter(ColliderEntry& c, const float3& motion) {
        if (!Finite(motion)) return float3(0.0f);
        const ColliderGeometry g = c.Component->Geometry();
        const ShapeKey key = KeyOf(g);
        if (!c.Shape || !(key == c.Key)) Reshape(c, key);
        Stand(c, Standing::Character, g);
        PlaceObject(c, g);
        World->updateSingleAabb(c.Object.get());

        const float3 start = g.Position;
        float3 position = start;
        float3 remaining = motion;
        // A motion of (3, 0, 4) that meets a wall of normal (-1, 0, 0) halfway first moves by
        // 0.499 of itself: 2.5 less the skin, out of 5. The remaining half, (1.5, 0, 2), loses its
        // part into the wall, and the next sweep tries (0, 0, 2).
        for (int slide = 0; slide < CharacterSlides; ++slide) {
            const float length = glm::length(remaining);
            if (length <= 1e-7f) break;
            SweepCollector sweep(c.Object.get(), ToBullet(position), ToBullet(position + remaining));
            World->convexSweepTest(c.Shape.get(), Pose(position, g.Rotation), Pose(position + remaining, g.Rotation), sweep);
            if (!sweep.hasHit()) {
                position += remaining;
                break;
            }
            const float fraction = sweep.m_closestHitFraction;
            // When the hit is nearer than the skin, the character stays put instead of backing
            // off.
            position += remaining * (std::max(0.0f, fraction * length - CharacterSkin) / length);
            remaining *= 1.0f - fraction;
            const float3 normal = glm::normalize(FromBullet(sweep.m_hitNormalWorld));
            // Removes the part that points into the surface; a head-on hit leaves next to nothing,
            // and the length test ends the loop.
            remaining -= normal * glm::dot(remaining, normal);
        }
        // Left at the new place with fresh bounds, so other characters that move before the next
        // step meet it there.
        c.Object->setWorldTransform(Pose(position, g.Rotation));
        World->updateSingleAabb(c.Object.get());
        // A difference, not a position: the capsule's centre need not be the transform's origin.
        return position - start;
    }
};

// --- PhysicsWorld ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scenes::SceneRuntime& runtime) : _impl(std::make_unique<Impl>(runtime)) {
    // Checked before registering, as this world would otherwise find itself. Throwing here leaves
    // the list unchanged.
    if (Of(runtime)) throw std::logic_error("PhysicsWorld: the scene runtime has a physics world already");
    Worlds().emplace_back(&runtime, this);
    // Colliders enabled before this world existed found none to join in OnEnable, so what is
    // already active is picked up here.
    for (const auto& scene : runtime.Scenes())
        for (const auto& object : scene->Objects())
            for (const auto& component : object->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                if (auto* body = dynamic_cast<Rigidbody*>(component.get())) Add(*body);
                else if (auto* collider = dynamic_cast<Collider*>(component.get())) Add(*collider);
            }
}

// Detaches the components, so that a collider's later OnDisable or destructor does not call into a
// world that is gone, and empties the Bullet world while its objects still exist.
PhysicsWorld::~PhysicsWorld() {
    auto& worlds = Worlds();
    worlds.erase(std::remove_if(worlds.begin(), worlds.end(), [this](const auto& w) { return w.second == this; }), worlds.end());
    for (const auto& c : _impl->Colliders) {
        c->Component->_world = nullptr;
        _impl->RemoveObject(*c);
    }
    for (const auto& b : _impl->Bodies) {
        b->Component->_world = nullptr;
        if (b->InWorld) _impl->World->removeRigidBody(b->Body.get());
    }
    if (_impl->Ground) _impl->World->removeCollisionObject(_impl->Ground.get());
}

// Null when the runtime has no physics world; Collider::OnEnable then joins nothing.
PhysicsWorld* PhysicsWorld::Of(const Scenes::SceneRuntime& runtime) {
    for (const auto& [owner, world] : Worlds())
        if (owner == &runtime) return world;
    return nullptr;
}

float3 PhysicsWorld::Gravity() const { return _impl->Gravity; }
// Takes effect at the next step, when BeforeStep hands it to the bodies.
void PhysicsWorld::SetGravity(const float3& gravity) { _impl->Gravity = gravity; }

// Replaces the ground plane, or removes it when given no height. The old object leaves the world,
// then object and shape are freed in that order, as the object points to the shape.
void PhysicsWorld::SetGroundPlane(std::optional<float> height) {
    Impl& impl = *_impl;
    if (impl.Ground) impl.World->removeCollisionObject(impl.Ground.get());
    impl.Ground.reset();
    impl.GroundShape.reset();
    impl.GroundHeight = height;
    if (!height) return;
    impl.GroundShape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), *height);
    impl.Ground = std::make_unique<btCollisionObject>();
    impl.Ground->setCollisionShape(impl.GroundShape.get());
    impl.Ground->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    impl.Ground->setUserIndex(GroundObject);
    // The mask pairs the plane with dynamic bodies; characters meet it in their own sweeps.
    impl.World->addCollisionObject(impl.Ground.get(), StaticGroup, DynamicGroup);
}

std::optional<float> PhysicsWorld::GroundPlane() const { return _impl->GroundHeight; }

// The stages depend on this order: inputs go in, Bullet steps, transforms are written back, and
// triggers are then tested at the new poses.
void PhysicsWorld::Step(float deltaTime) {
    Impl& impl = *_impl;
    if (impl.Dispatching) throw std::logic_error("PhysicsWorld::Step: called from a trigger listener");
    // Written as a negation so that NaN is refused too. Nothing happens then, and summed forces
    // wait for the next accepted step.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    impl.BeforeStep(deltaTime);
    // With 0 substeps Bullet takes a single step of deltaTime, the same length BeforeStep used to
    // turn forces into velocity.
    impl.World->stepSimulation(deltaTime, 0, deltaTime);
    impl.AfterStep();
    impl.DispatchTriggers();
}

int PhysicsWorld::BodyCount() const { return int(_impl->Bodies.size()); }
int PhysicsWorld::ColliderCount() const { return int(_impl->Colliders.size()); }

// Adding twice does nothing, and a body from another world moves over. The entry starts out dirty,
// so the next step builds its Bullet body.
void PhysicsWorld::Add(Rigidbody& body) {
    if (body._world == this) return;
    if (body._world) body._world->Remove(body);
    auto entry = std::make_unique<BodyEntry>();
    entry->Component = &body;
    _impl->Bodies.push_back(std::move(entry));
    body._world = this;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    Impl& impl = *_impl;
    auto it = Impl::FindOf(impl.Bodies, body);
    body._world = nullptr;
    if (it == impl.Bodies.end()) return;
    BodyEntry& b = **it;
    // The compound is freed with the entry; the shapes in it belong to the collider entries and
    // stay.
    if (b.InWorld) impl.World->removeRigidBody(b.Body.get());
    // Its colliders stand on their own from the next step.
    for (const auto& c : impl.Colliders)
        if (c->Body == &b) {
            c->Body = nullptr;
            c->InCompound = false;
        }
    impl.Bodies.erase(it);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._world == this) return;
    if (collider._world) collider._world->Remove(collider);
    auto entry = std::make_unique<ColliderEntry>();
    entry->Component = &collider;
    // Numbers are not reused, so a pair remembered from the last step cannot match a collider that
    // joins later.
    entry->Order = _impl->NextOrder++;
    entry->IsCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
    _impl->Colliders.push_back(std::move(entry));
    collider._world = this;
}

// Pairs that name this collider end without an exit event, as Find no longer knows its order.
void PhysicsWorld::Remove(Collider& collider) {
    Impl& impl = *_impl;
    auto it = Impl::FindOf(impl.Colliders, collider);
    collider._world = nullptr;
    if (it == impl.Colliders.end()) return;
    ColliderEntry& c = **it;
    // The compound points to this collider's shape, so it has to go before the entry does. The
    // body is then out of the world until the next step rebuilds it.
    if (c.InCompound) impl.DropCompound(*c.Body);
    impl.RemoveObject(c);
    impl.Colliders.erase(it);
}

// A character that is not in this world gets its whole motion back.
float3 PhysicsWorld::MoveCharacter(CharacterController& character, const float3& motion) {
    auto it = Impl::FindOf(_impl->Colliders, character);
    if (it == _impl->Colliders.end()) return motion;
    return _impl->MoveCharacter(**it, motion);
}

}  // namespace Velmora::ScenePhysics
