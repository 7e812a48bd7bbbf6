// The eye the world is drawn from: a scene object's world pose with a perspective lens. The
// camera enabled most recently is the main one; the renderer draws from Camera::Main().
//
// ShakeOffset is added to the position whenever the view is taken. Whoever shakes the camera
// owns it: it writes the offset every frame (in its update or late update) and sets it back to
// zero when the shake is over. Nothing else writes it, so the follow rig and the shake can sit
// on the same object in any order.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace Velmora::Render {

class Camera final : public Scenes::Component {
public:
    float FieldOfView = 50.0f;  // vertical, degrees
    float NearClip = 0.3f;
    float FarClip = 300.0f;
    float4 BackgroundColor{0.11f, 0.13f, 0.17f, 1.0f};
    float3 ShakeOffset{0.0f};

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // The view from this camera into a viewport of the given size in window pixels.
    CameraView View(float2 viewport) const;

    // The most recently enabled camera that is still active and enabled, or null.
    static Camera* Main();

private:
    void Leave();
};

}  // namespace Velmora::Render
