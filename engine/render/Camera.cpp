/*
 * Lists the enabled cameras in enabling order, for Main to pick from, and builds a view from a
 * camera's transform.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Transform.h"

namespace Velmora::Render {

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> enabled;
    return enabled;
}

}  // namespace

// Without this the list would keep a dangling pointer.
Camera::~Camera() { Leave(); }

void Camera::OnEnable() {
    // Re-enabling moves the camera to the end instead of listing it twice.
    Leave();
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Leave(); }

void Camera::Leave() { std::erase(EnabledCameras(), this); }

CameraView Camera::View(float2 viewport) const {
    CameraView view;
    const Scenes::Transform& transform = GetTransform();
    view.Position = transform.Position() + ShakeOffset;
    view.Rotation = transform.Rotation();
    view.FieldOfView = FieldOfView;
    view.NearClip = NearClip;
    view.FarClip = FarClip;
    view.Viewport = viewport;
    return view;
}

Camera* Camera::Main() {
    // Latest enabled wins: after A then B, B, or A while B is inactive.
    for (auto it = EnabledCameras().rbegin(); it != EnabledCameras().rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return nullptr;
}

}  // namespace Velmora::Render
