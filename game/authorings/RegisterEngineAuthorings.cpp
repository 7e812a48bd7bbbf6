/*
 * Describes four engine authoring components to the scene system: agent, collider, animation
 * control and render mesh. Each one gets a text name and a list of named fields in TypeRegistry,
 * then its baker in BakerRegistry, so the function's whole effect is on those two registries.
 * Where a field is an enum, its names are registered ahead of the component that uses it.
 */
#include "game/GameTypes.h"

#include "engine/animation/AnimationControlAuthoring.h"
#include "engine/navigation/AgentAuthoring.h"
#include "engine/physics/PhysicsColliderAuthoring.h"
#include "engine/render/RenderMeshAuthoring.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora {

void RegisterEngineAuthorings() {
    using Scenes::BakerRegistry;
    using Scenes::TypeRegistry;

    using Navigation::AgentAuthoring;
    // AtLeast(0) covers Speed and AngularSpeed; the other three fields are registered without a
    // range.
    TypeRegistry::Component<AgentAuthoring>("AgentAuthoring")
        .Field("Speed", &AgentAuthoring::Speed, Scenes::FieldRange::AtLeast(0))
        .Field("Acceleration", &AgentAuthoring::Acceleration)
        .Field("AngularSpeed", &AgentAuthoring::AngularSpeed, Scenes::FieldRange::AtLeast(0))
        .Field("StoppingDistance", &AgentAuthoring::StoppingDistance)
        .Field("Radius", &AgentAuthoring::Radius);
    BakerRegistry::Register<AgentAuthoring, Navigation::AgentBaker>();

    using Physics::PhysicsColliderAuthoring;
    // The numbers are written by hand, so "Box" gives 1 whatever the enumerators are called.
    // Reordering ColliderShape means changing this list too, or a name would select another shape.
    TypeRegistry::Enum<Physics::ColliderShape>({{"Sphere", 0}, {"Box", 1}, {"Capsule", 2}});
    // The dimensions of all shapes sit side by side in one component, so Radius, HalfExtents and
    // Height can be set whatever Shape says.
    TypeRegistry::Component<PhysicsColliderAuthoring>("PhysicsColliderAuthoring")
        .Field("Shape", &PhysicsColliderAuthoring::Shape)
        .Field("IsTrigger", &PhysicsColliderAuthoring::IsTrigger)
        .Field("Center", &PhysicsColliderAuthoring::Center)
        .Field("Radius", &PhysicsColliderAuthoring::Radius)
        .Field("HalfExtents", &PhysicsColliderAuthoring::HalfExtents)
        .Field("Height", &PhysicsColliderAuthoring::Height);
    BakerRegistry::Register<PhysicsColliderAuthoring, Physics::PhysicsColliderBaker>();

    using Animation::AnimationControlAuthoring;
    // The two speeds have a lower bound of zero, while BlendFactor and StartNormalizedTime are
    // registered without a range.
    TypeRegistry::Component<AnimationControlAuthoring>("AnimationControlAuthoring")
        .Field("AnimationId", &AnimationControlAuthoring::AnimationId)
        .Field("BlendFactor", &AnimationControlAuthoring::BlendFactor)
        .Field("SpeedFactor", &AnimationControlAuthoring::SpeedFactor, Scenes::FieldRange::AtLeast(0))
        .Field("StartNormalizedTime", &AnimationControlAuthoring::StartNormalizedTime)
        .Field("TransitionSpeed", &AnimationControlAuthoring::TransitionSpeed, Scenes::FieldRange::AtLeast(0));
    BakerRegistry::Register<AnimationControlAuthoring, Animation::AnimationControlBaker>();

    // The shape names come with the render module's scene types.
    Render::RegisterRenderTypes();
    using Render::RenderMeshAuthoring;
    TypeRegistry::Component<RenderMeshAuthoring>("RenderMeshAuthoring")
        .Field("Shape", &RenderMeshAuthoring::Shape)
        .Field("Color", &RenderMeshAuthoring::Color)
        .Field("Size", &RenderMeshAuthoring::Size)
        .Field("Offset", &RenderMeshAuthoring::Offset);
    BakerRegistry::Register<RenderMeshAuthoring, Render::RenderMeshBaker>();
}

}  // namespace Velmora
