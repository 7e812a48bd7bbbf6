// Alpha and interaction for a whole subtree. Alphas multiply down the hierarchy; a subtree is
// interactable and blocks rays only while every enabled group at or above it says so. A subtree
// that does not block rays is invisible to pointers (they reach what lies below); one that blocks
// rays but is not interactable stops the pointer without any of its elements hearing of it.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Scenes {
class SceneObject;
}

namespace Velmora::Ui {

class CanvasGroup : public Scenes::Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    float GetAlpha() const { return Alpha; }
    void SetAlpha(float alpha) { Alpha = alpha; }
    bool GetInteractable() const { return Interactable; }
    void SetInteractable(bool value) { Interactable = value; }
    bool GetBlocksRaycasts() const { return BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { BlocksRaycasts = value; }

    // What the enabled groups at and above the object make of it.
    static float AlphaOf(const Scenes::SceneObject& object);
    static bool IsInteractable(const Scenes::SceneObject& object);
    static bool BlocksRaycastsAt(const Scenes::SceneObject& object);
};

}  // namespace Velmora::Ui
