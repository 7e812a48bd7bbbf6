/*
 * Registers the shape names and the scene components with the TypeRegistry, each under a text name
 * with its fields. A component's Check looks at the values together and throws a FieldError naming
 * the field at fault.
 */
#include "engine/render/RenderTypes.h"

#include <cmath>
#include <mutex>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Render {

void RegisterRenderTypes() {
    static std::once_flag once;
    // Later calls return without registering again, and a call from another thread waits for the
    // first to finish. If the registration throws, the next call runs it afresh.
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        TypeRegistry::Enum<MeshShape>({{"Box", int64_t(MeshShape::Box)},
                                       {"Sphere", int64_t(MeshShape::Sphere)},
                                       {"Capsule", int64_t(MeshShape::Capsule)},
                                       {"Cylinder", int64_t(MeshShape::Cylinder)},
                                       {"Plane", int64_t(MeshShape::Plane)}});
        TypeRegistry::Component<MeshRenderer>("MeshRenderer")
            .Field("Shape", &MeshRenderer::Shape)
            .Field("Color", &MeshRenderer::Color)
            .Field("Size", &MeshRenderer::Size)
            .Field("Offset", &MeshRenderer::Offset)
            .Check([](const MeshRenderer& renderer) {
                // Zero is allowed: a Plane with a y size of 0 gets a y scale of 1 from ScaleFor.
                for (int axis = 0; axis < 3; ++axis)
                    if (!(std::isfinite(renderer.Size[axis]) && renderer.Size[axis] >= 0.0f))
                        throw Scenes::FieldError::At("Size", "a size is finite and not negative");
            });
        TypeRegistry::Component<Camera>("Camera")
            .Field("FieldOfView", &Camera::FieldOfView)
            .Field("NearClip", &Camera::NearClip)
            .Field("FarClip", &Camera::FarClip)
            .Field("BackgroundColor", &Camera::BackgroundColor)
            .Check([](const Camera& camera) {
                // Both ends are excluded, and NaN fails too, because the whole condition is
                // negated.
                if (!(camera.FieldOfView > 0.0f && camera.FieldOfView < 180.0f))
                    throw Scenes::FieldError::At("FieldOfView", "the field of view is between 0 and 180 degrees");
                if (!(camera.NearClip > 0.0f)) throw Scenes::FieldError::At("NearClip", "the near plane is in front of the eye");
                // Compares two fields, so changing NearClip alone can make FarClip the field
                // reported: near 10 with far 5 is refused here.
                if (!(camera.FarClip > camera.NearClip))
                    throw Scenes::FieldError::At("FarClip", "the far plane is beyond the near plane");
            });
        TypeRegistry::Component<FollowCamera>("FollowCamera")
            .Field("Target", &FollowCamera::Target)
            .Field("Offset", &FollowCamera::Offset)
            .Field("LookOffset", &FollowCamera::LookOffset)
            .Field("SmoothTime", &FollowCamera::SmoothTime);
    });
}

}  // namespace Velmora::Render
