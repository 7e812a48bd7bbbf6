// Turning the lobby's character preview by dragging over it, through the interface's event system,
// and laying the character slots out on their circle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/lobby/character/CharacterSlotAreaDesigner.h"
#include "game/lobby/character/PlayerRotating.h"
#include "tests/game/lobby/LobbyToolScene.h"

namespace Velmora::Tests {
namespace {

// The drag tests send pointer positions to a small scene held as JSON text and compare the
// rotation the preview ends up with against a quaternion worked out by hand. DragArea carries the
// component that turns Preview, and Elsewhere is a second image that can take a press without
// turning anything. Drag feeds one pointer move per frame, because the angle depends on both the
// pixels moved and the frame's time. The slot layout needs no pointer and is called directly.
constexpr const char* PreviewScene = R"({"name": "Lobby", "objects": [
  {"name": "Preview", "components": []},
  {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1920, 1080]}, {"type": "RectTransform"}],
   "children": [
     {"name": "DragArea", "components": [
       {"type": "RectTransform", "SizeDelta": [800, 800]}, {"type": "Image"},
       {"type": "PlayerRotating", "player": {"ref": "Preview"}, "rotationSpeed": 3}]},
     {"name": "Elsewhere", "components": [{"type": "RectTransform", "AnchoredPosition": [700, 0], "SizeDelta": [200, 200]}, {"type": "Image"}]},
     {"name": "Slots", "components": [{"type": "RectTransform", "SizeDelta": [10, 10]},
                                      {"type": "CharacterSlotAreaDesigner", "radius": 100,
                                       "slotRectTransforms": [{"ref": "Canvas/Slots/A"}, {"ref": "Canvas/Slots/B"},
                                                              {"ref": "Canvas/Slots/C"}, {"ref": "Canvas/Slots/D"}]}],
      "children": [{"name": "A", "components": [{"type": "RectTransform"}]}, {"name": "B", "components": [{"type": "RectTransform"}]},
                   {"name": "C", "components": [{"type": "RectTransform"}]}, {"name": "D", "components": [{"type": "RectTransform"}]}]}]}]})";

class CharacterPreview : public LobbyToolScene {
protected:
    void SetUp() override { Load(PreviewScene); }

    quaternion Rotation() { return Object("Preview").GetTransform().Rotation(); }
    // Pressed on `from`, moved by `step` pixels in each of `steps` frames, released.
    void Drag(float2 from, float2 step, int steps) {
        // The press gets a frame of its own, so each later frame sees exactly one step of movement
        // and three steps make three turns.
        events.ProcessPointer(0, from, true);
        Step(Frame);
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start instead of being added up, so rounding
            // does not build up over a long drag.
            events.ProcessPointer(0, from + step * float(i), true);
            Step(Frame);
        }
        // The release repeats the last position and so adds no movement of its own.
        events.ProcessPointer(0, from + step * float(steps), false);
        Step(Frame);
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so this limit lets them differ by
    // about half a degree.
    static bool Same(quaternion a, quaternion b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }
    // The axis must have unit length, and a positive angle follows the right-hand rule.
    static quaternion About(float degrees, float3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }
};

TEST_F(CharacterPreview, DraggingTurnsThePreviewByPixelsTimesSpeedTimesFrameTime) {
    struct Case {
        const char* what;
        float2 step;
        quaternion expected;
    };
    // Three steps of 20 pixels at speed 3 and 30 frames a second: 2 degrees each.
    for (const Case& c : {Case{"to the right turns it about up, clockwise seen from above", {20, 0}, About(-6.0f, {0, 1, 0})},
                          Case{"upwards tips its top away, about right", {0, -20}, About(6.0f, {1, 0, 0})}}) {
        SCOPED_TRACE(c.what);
        // Both cases share one scene, so the preview is set upright again or the second case would
        // start from the first one's 6 degrees.
        Object("Preview").GetTransform().SetRotation(Math::Identity());
        Drag(Centre("Canvas/DragArea"), c.step, 3);
        EXPECT_TRUE(Same(Rotation(), c.expected)) << glm::degrees(glm::angle(Rotation()));
    }
}

TEST_F(CharacterPreview, EachStepTurnsAboutTheWorldsAxesNotThePreviewsOwn) {
    // Up first, then right, whatever the preview's own turn: two steps right and up of 20 each, at
    // 60 degrees a step, large enough for the order to show.
    Get<Lobby::PlayerRotating>("Canvas/DragArea").rotationSpeed = 90.0f;
    Drag(Centre("Canvas/DragArea"), {20, -20}, 2);
    // The right-hand factor acts first, so one step turns about up and then about right. Each
    // later step about the world's axes is multiplied on from the left.
    const quaternion step = About(60.0f, {1, 0, 0}) * About(-60.0f, {0, 1, 0});
    EXPECT_TRUE(Same(Rotation(), step * step));
    // Turns about the preview's own axes would be appended on the right instead, which gives
    // exactly this product, so the result must differ from it.
    EXPECT_FALSE(Same(Rotation(), About(-60.0f, {0, 1, 0}) * About(60.0f, {1, 0, 0}) * About(-60.0f, {0, 1, 0}) * About(60.0f, {1, 0, 0})));
}

TEST_F(CharacterPreview, ADragStartedOffTheAreaTurnsNothingAndTheResetPutsItUpright) {
    // The pointer goes down on the other image and then heads left, towards the drag area. It is
    // the place of the press that has to decide.
    Drag(Centre("Canvas/Elsewhere"), {-40, 0}, 5);
    EXPECT_TRUE(Same(Rotation(), Math::Identity()));
    Drag(Centre("Canvas/DragArea"), {30, 10}, 4);
    // Without a real turn here, the reset below would pass by doing nothing.
    ASSERT_FALSE(Same(Rotation(), Math::Identity()));
    Get<Lobby::PlayerRotating>("Canvas/DragArea").RestRotation();
    EXPECT_TRUE(Same(Rotation(), Math::Identity()));
}

TEST_F(CharacterPreview, TheSlotsAreSpreadEvenlyOnTheCircleFromTheRightAnticlockwise) {
    auto& designer = Get<Lobby::CharacterSlotAreaDesigner>("Canvas/Slots");
    designer.ArrangeInCircle();
    // Four slots stand a quarter turn apart at radius 100: 0, 90, 180 and 270 degrees, with y
    // pointing up. The sine and cosine of these angles are not exact in floats, so the check
    // allows a small tolerance.
    const float2 expected[] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    const char* names[] = {"Canvas/Slots/A", "Canvas/Slots/B", "Canvas/Slots/C", "Canvas/Slots/D"};
    for (int i = 0; i < 4; ++i) {
        const float2 at = Get<Ui::RectTransform>(names[i]).GetAnchoredPosition();
        EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << names[i];
        EXPECT_NEAR(at.y, expected[i].y, 1e-3f) << names[i];
    }
    designer.slotRectTransforms.clear();
    EXPECT_NO_THROW(designer.ArrangeInCircle()) << "no slots, nothing to place";
}

}  // namespace
}  // namespace Velmora::Tests
