/*
 * Places colliders in the world and decides whether two of them overlap. Place applies pose and
 * scale, Bounds derives the box that the broadphase compares, and ShapesOverlap settles the pairs
 * whose bounds meet. Two boxes get a separating-axis test; the other pairs compare a squared
 * distance with a squared radius. The tests read world-space fields, so Place has to come first.
 */
#include "engine/physics/PlacedShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Physics {

namespace {

// Below this squared length a segment is a point: dividing by it would only amplify rounding.
constexpr float DegenerateLengthSq = 1e-12f;
// Added to the box-box rotation terms so that nearly parallel edges, whose cross product is
// rounding noise, cannot make a separating axis out of nothing.
constexpr float ParallelSlack = 1e-6f;

float SegmentSegmentDistanceSq(const float3& p1, const float3& q1, const float3& p2, const float3& q2) {
    const float3 d1 = q1 - p1;
    const float3 d2 = q2 - p2;
    const float3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= DegenerateLengthSq && e <= DegenerateLengthSq) return glm::dot(r, r);
    if (a <= DegenerateLengthSq) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= DegenerateLengthSq) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            // Equals a * e times the squared sine of the angle between the segments, so the check
            // below limits the angle, whatever the lengths.
            const float denom = a * e - b * b;
            // Parallel segments: any point of the first will do, the clamps below find the rest.
            if (denom > DegenerateLengthSq * a * e) s = std::clamp((b * f - c * e) / denom, 0.0f, 1.0f);
            t = (b * s + f) / e;
            // Clamping t moves the second point to an end of its segment, so s is solved again for
            // that end. For 0..2 and 3..5 along X, one unit apart in Y, t comes out as -1.5 and
            // becomes 0, s becomes 1, and the result is 1 + 1 = 2.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const float3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

float PointBoxDistanceSq(const float3& point, const float3& halfExtents) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float outside = std::fabs(point[i]) - halfExtents[i];
        if (outside > 0.0f) sum += outside * outside;
    }
    return sum;
}

// Squared distance from the segment p0-p1 to a box centred at the origin along the axes. Along
// the segment the distance squared is a convex piecewise quadratic whose pieces change where the
// segment crosses a face plane; each piece is minimised in closed form, which is exact where an
// iterative search would only get close.
float SegmentBoxDistanceSq(const float3& p0, const float3& p1, const float3& halfExtents) {
    const float3 d = p1 - p0;
    float cuts[8];
    int count = 0;
    cuts[count++] = 0.0f;
    cuts[count++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) continue;
        for (const float side : {-halfExtents[i], halfExtents[i]}) {
            const float t = (side - p0[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    std::sort(cuts, cuts + count);

    float best = std::numeric_limits<float>::infinity();
    for (int k = 0; k + 1 < count; ++k) {
        const float from = cuts[k];
        const float to = cuts[k + 1];
        // No face plane is crossed inside a piece, so its midpoint tells which faces the whole
        // piece lies beyond.
        const float mid = 0.5f * (from + to);
        float quadratic = 0.0f;
        float linear = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = p0[i] + mid * d[i];
            float face;
            if (x > halfExtents[i]) face = halfExtents[i];
            else if (x < -halfExtents[i]) face = -halfExtents[i];
            else continue;
            quadratic += d[i] * d[i];
            linear += 2.0f * d[i] * (p0[i] - face);
        }
        // With no quadratic term the distance is constant along the piece, so its start serves.
        // From (-3, 2, 0) to (3, 2, 0) with half sizes of 1, the first piece 0..1/3 has quadratic
        // 36 and linear -24, so t = 1/3 and the squared distance is 1.
        const float t = quadratic > 0.0f ? std::clamp(-linear / (2.0f * quadratic), from, to) : from;
        best = std::min(best, PointBoxDistanceSq(p0 + t * d, halfExtents));
    }
    return best;
}

// An axis separates the boxes when the centre distance along it exceeds the sum of both projected
// half sizes. One such axis is enough for false; true needs all 15 to fail.
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
    // b's axes and centre in a's frame; then the 15 candidate separating axes of two boxes.
    glm::mat3 rot;
    glm::mat3 absRot;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            rot[i][j] = glm::dot(a.Axes[i], b.Axes[j]);
            absRot[i][j] = std::fabs(rot[i][j]) + ParallelSlack;
        }
    const float3 offset = b.Center - a.Center;
    const float3 t(glm::dot(offset, a.Axes[0]), glm::dot(offset, a.Axes[1]), glm::dot(offset, a.Axes[2]));
    const float3& ea = a.HalfExtents;
    const float3& eb = b.HalfExtents;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absRot[i][0] + eb[1] * absRot[i][1] + eb[2] * absRot[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absRot[0][j] + ea[1] * absRot[1][j] + ea[2] * absRot[2][j];
        const float along = t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j];
        if (std::fabs(along) > ra + eb[j]) return false;
    }
    // Cross products of a's axis i and b's axis j, for boxes that meet edge to edge. They are not
    // normalised: both sides of the comparison carry the same length factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absRot[i2][j] + ea[i2] * absRot[i1][j];
            const float rb = eb[j1] * absRot[i][j2] + eb[j2] * absRot[i][j1];
            const float along = t[i2] * rot[i1][j] - t[i1] * rot[i2][j];
            if (std::fabs(along) > ra + rb) return false;
        }
    }
    return true;
}

bool SweptBoxOverlap(const PlacedShape& swept, const PlacedShape& box) {
    // The axes are orthonormal, so the transpose is the inverse and turns world directions into
    // the box's frame.
    const glm::mat3 toBox = glm::transpose(box.Axes);
    const float3 p0 = toBox * (swept.Center - swept.HalfSegment - box.Center);
    const float3 p1 = toBox * (swept.Center + swept.HalfSegment - box.Center);
    return SegmentBoxDistanceSq(p0, p1, box.HalfExtents) <= swept.Radius * swept.Radius;
}

}  // namespace

PlacedShape PlacedShape::Place(const PhysicsCollider& collider, const Ecs::LocalTransform& worldPose) {
    const float scale = std::fabs(worldPose.Scale);
    const glm::mat3 rotation = glm::mat3_cast(worldPose.Rotation);
    PlacedShape shape;
    shape.Center = worldPose.Position + rotation * (collider.Center * scale);
    bool placeable = true;
    switch (collider.Shape) {
        case ColliderShape::Sphere:
            shape.Radius = collider.Radius * scale;
            placeable = collider.Radius >= 0.0f;
            break;
        case ColliderShape::Capsule:
            shape.Radius = collider.Radius * scale;
            // Height runs from tip to tip along local Y, caps included: height 2, radius 0.5 and
            // scale 2 give a half segment of 1 and a radius of 1, 4 units in all. A height below
            // twice the radius leaves a sphere.
            shape.HalfSegment = rotation[1] * (std::fmax(0.5f * collider.Height - collider.Radius, 0.0f) * scale);
            placeable = collider.Radius >= 0.0f;
            break;
        case ColliderShape::Box:
            shape.IsBox = true;
            shape.Axes = rotation;
            shape.HalfExtents = collider.HalfExtents * scale;
            placeable = glm::all(glm::greaterThanEqual(collider.HalfExtents, float3(0.0f)));
            break;
        default:
            placeable = false;
            break;
    }
    // Bounds carries the NaN into both corners, and the broadphase gives no slot to a body whose
    // bounds are not finite. ShapesOverlap relies on that filter, as it does not look for NaN
    // itself.
    if (!placeable) shape.Center = float3(std::numeric_limits<float>::quiet_NaN());
    return shape;
}

Aabb PlacedShape::Bounds() const {
    float3 reach;
    if (IsBox) {
        // Sums how far the half sizes reach along each world axis. Half sizes (2, 1, 1) turned 45
        // degrees about Z reach 0.707 * 2 + 0.707 * 1 = 2.12 along X and Y.
        const glm::mat3 absAxes(glm::abs(Axes[0]), glm::abs(Axes[1]), glm::abs(Axes[2]));
        reach = absAxes * HalfExtents;
    } else {
        reach = glm::abs(HalfSegment) + float3(Radius);
    }
    return {Center - reach, Center + reach};
}

bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b) {
    if (a.IsBox && b.IsBox) return BoxesOverlap(a, b);
    if (a.IsBox) return SweptBoxOverlap(b, a);
    if (b.IsBox) return SweptBoxOverlap(a, b);
    // The inner segments must come within the sum of the radii; with no negative radius, comparing
    // squares gives the same answer without a square root.
    const float reach = a.Radius + b.Radius;
    return SegmentSegmentDistanceSq(a.Center - a.HalfSegment, a.Center + a.HalfSegment, b.Center - b.HalfSegment,
                                    b.Center + b.HalfSegment) <= reach * reach;
}

}  // namespace Velmora::Physics
