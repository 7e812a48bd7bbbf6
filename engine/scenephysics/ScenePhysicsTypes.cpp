/*
 * Enters the scene physics enums and components into the type registry, pairing each name string
 * with an enumerator's number or a member pointer. The whole list sits in one lambda behind a once
 * flag, so the first call does the work and later calls return without touching the registry. Both
 * enums go in ahead of the components. The strings are separate from the C++ names, so renaming a
 * member does not change the name it is registered under.
 */
#include "engine/scenephysics/ScenePhysicsTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/CapsuleCollider.h"
#include "engine/scenephysics/CharacterController.h"
#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/SphereCollider.h"

namespace Velmora::ScenePhysics {

void RegisterScenePhysicsTypes() {
    static std::once_flag once;
    // Threads that call at the same time wait here until the running registration ends. If the
    // lambda throws, the flag stays unset and the next call runs the list again from the first
    // enum.
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        using C = RigidbodyConstraints;
        // Combined masks need entries of their own: FreezePosition is 1 + 2 + 4 = 7,
        // FreezeRotation 8 + 16 + 32 = 56 and FreezeAll 63. Other mixes, such as X and Y position
        // (3), have no name here.
        TypeRegistry::Enum<RigidbodyConstraints>({
            {"None", int64_t(C::None)},
            {"FreezePositionX", int64_t(C::FreezePositionX)},
            {"FreezePositionY", int64_t(C::FreezePositionY)},
            {"FreezePositionZ", int64_t(C::FreezePositionZ)},
            {"FreezeRotationX", int64_t(C::FreezeRotationX)},
            {"FreezeRotationY", int64_t(C::FreezeRotationY)},
            {"FreezeRotationZ", int64_t(C::FreezeRotationZ)},
            {"FreezePosition", int64_t(C::FreezePosition)},
            {"FreezeRotation", int64_t(C::FreezeRotation)},
            {"FreezeAll", int64_t(C::FreezeAll)},
        });
        // These numbers are written out instead of cast from the enumerators, so a change to the
        // values of CapsuleDirection must be repeated here.
        TypeRegistry::Enum<CapsuleDirection>({{"X", 0}, {"Y", 1}, {"Z", 2}});

        TypeRegistry::Component<Rigidbody>("Rigidbody")
            .Field("Mass", &Rigidbody::Mass)
            .Field("Drag", &Rigidbody::Drag)
            .Field("AngularDrag", &Rigidbody::AngularDrag)
            .Field("UseGravity", &Rigidbody::UseGravity)
            .Field("IsKinematic", &Rigidbody::IsKinematic)
            .Field("Constraints", &Rigidbody::Constraints);
        TypeRegistry::Component<BoxCollider>("BoxCollider")
            .Field("IsTrigger", &BoxCollider::IsTrigger)
            .Field("Center", &BoxCollider::Center)
            .Field("Size", &BoxCollider::Size);
        // SphereCollider itself declares just Radius; IsTrigger and Center are inherited, so their
        // member pointers have the base class's type and Field must accept that.
        TypeRegistry::Component<SphereCollider>("SphereCollider")
            .Field("IsTrigger", &SphereCollider::IsTrigger)
            .Field("Center", &SphereCollider::Center)
            .Field("Radius", &SphereCollider::Radius);
        TypeRegistry::Component<CapsuleCollider>("CapsuleCollider")
            .Field("IsTrigger", &CapsuleCollider::IsTrigger)
            .Field("Center", &CapsuleCollider::Center)
            .Field("Radius", &CapsuleCollider::Radius)
            .Field("Height", &CapsuleCollider::Height)
            .Field("Direction", &CapsuleCollider::Direction);
        TypeRegistry::Component<CharacterController>("CharacterController")
            .Field("Center", &CharacterController::Center)
            .Field("Radius", &CharacterController::Radius)
            .Field("Height", &CharacterController::Height);
    });
}

}  // namespace Velmora::ScenePhysics
