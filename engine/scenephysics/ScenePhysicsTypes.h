// Makes the scene physics components usable in scene and template files: Rigidbody, BoxCollider,
// SphereCollider, CapsuleCollider and CharacterController with their designer fields, and the
// enums RigidbodyConstraints and CapsuleDirection. Safe to call more than once.
#pragma once

namespace Velmora::ScenePhysics {

void RegisterScenePhysicsTypes();

}  // namespace Velmora::ScenePhysics
