#include "engine/render/RenderTypes.h"

#include <mutex>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Render {

void RegisterRenderTypes() {
    static std::once_flag once;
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
            .Field("Offset", &MeshRenderer::Offset);
        TypeRegistry::Component<Camera>("Camera")
            .Field("FieldOfView", &Camera::FieldOfView)
            .Field("NearClip", &Camera::NearClip)
            .Field("FarClip", &Camera::FarClip)
            .Field("BackgroundColor", &Camera::BackgroundColor);
        TypeRegistry::Component<FollowCamera>("FollowCamera")
            .Field("Target", &FollowCamera::Target)
            .Field("Offset", &FollowCamera::Offset)
            .Field("LookOffset", &FollowCamera::LookOffset)
            .Field("SmoothTime", &FollowCamera::SmoothTime);
    });
}

}  // namespace Velmora::Render
