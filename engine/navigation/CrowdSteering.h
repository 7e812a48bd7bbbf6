// The rules that steer one crowd agent through one frame, on the XZ plane. CrowdSteeringSystem
// applies them to every walking agent; the navigation benchmark's hand-written baseline applies the
// same functions so that the two do identical arithmetic. A float2 here holds world (x, z).
//
// One frame of one agent:
//   seek     = SeekVelocity(...)                            towards the destination, braking to arrive
//   Avoidance.Add(...) for every neighbour near enough      gathers overlaps and approach caps
//   desired  = DesiredVelocity(seek, avoidance, speed)      push first, then seek, capped at speed
//   velocity = Accelerate(velocity, desired, ...)           at most acceleration * dt of change
//   position += velocity * dt;  rotation = TurnTowards(rotation, velocity, angular speed * dt)
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Math.h"

namespace Velmora::Navigation::CrowdSteering {

// Closer to the stopping distance than this counts as arrived; it keeps an agent that ended a
// hair beyond the line from creeping back in ever smaller steps.
inline constexpr float ArrivalTolerance = 1e-3f;
// An overlap of d asks for d / SeparationTime of push: long enough that a pressing crowd does not
// bounce, short enough that a squeezed-in newcomer is out within a few frames.
inline constexpr float SeparationTime = 0.25f;
// Past this share of a contact an overlap is pushed out HardPush times harder: the soft push alone
// lets a packed crowd (everyone seeking one point) hold its overlaps for many seconds, since each
// agent's push fights its neighbours' seeking. A shallow overlap stays soft, so that a gathered
// crowd comes to rest instead of trembling.
inline constexpr float HardOverlap = 0.02f;
inline constexpr float HardPush = 24.0f;
// Both agents of an approaching pair brake for their own half of the gap between them, so that
// together they close it without overlapping.
inline constexpr float ApproachShare = 0.5f;
// Neighbours offered to one agent in one frame at most. A crowd spread as it should be (about six
// in contact) holds far fewer in the cells around an agent; only a squeeze offers more, and then
// the first ones, from the agent's own cell, matter most. It keeps a frame's cost per agent flat
// however tightly a spawn packs the crowd.
inline constexpr int MaxOffered = 48;
// Below this speed (world units per second) the velocity carries no heading worth turning to: the
// nudges a packed crowd gives its members would otherwise spin them on the spot.
inline constexpr float MinTurnSpeed = 0.05f;

// The highest speed from which braking still stops within `distance`, as the frames play out:
// each frame first slows by a * dt, then moves speed * dt. Braking from k * a * dt covers
// a * dt^2 * k (k + 1) / 2, which solved for the speed gives
//   sqrt((a dt / 2)^2 + 2 a d) - a dt / 2,
// capped at distance / dt so that the last step lands on the line instead of beyond it. That last
// step can ask for up to 9/8 of a frame's braking, so the curve is planned with 8/9 of the
// agent's acceleration: an agent that follows it never needs more than it has, and never overshoots.
inline float BrakingSpeed(float distance, float acceleration, float deltaTime) {
    if (!(distance > 0.0f) || !(acceleration > 0.0f)) return 0.0f;
    const float planned = acceleration * (8.0f / 9.0f);
    const float halfStep = 0.5f * planned * deltaTime;
    const float braking = std::sqrt(halfStep * halfStep + 2.0f * planned * distance) - halfStep;
    return std::min(braking, distance / deltaTime);
}

// Straight at the destination at full speed, slowing so as to come to rest at the stopping
// distance; zero once there.
inline float2 SeekVelocity(float2 position, float2 destination, float speed, float acceleration,
                           float stoppingDistance, float deltaTime) {
    const float2 toGoal = destination - position;
    const float distance = glm::length(toGoal);
    const float remaining = distance - stoppingDistance;
    if (!(remaining > ArrivalTolerance)) return float2(0.0f);
    return toGoal * (std::min(speed, BrakingSpeed(remaining, acceleration, deltaTime)) / distance);
}

// The direction in which two agents standing on the same point leave each other: fixed for the
// pair and opposite for its two members, so that they part instead of both going the same way.
inline float2 PartingDirection(int32_t selfKey, int32_t otherKey) {
    const uint32_t low = uint32_t(std::min(selfKey, otherKey));
    const uint32_t high = uint32_t(std::max(selfKey, otherKey));
    uint32_t hash = low * 0x9E3779B1u ^ (high + 0x7F4A7C15u) * 0x85EBCA77u;
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    const float angle = float(hash >> 8) * (2.0f * std::numbers::pi_v<float> / 16777216.0f);
    const float2 direction(std::cos(angle), std::sin(angle));
    return selfKey < otherKey ? direction : -direction;
}

// What the neighbours of one agent ask of it in one frame: the push out of the overlaps, and a
// cap on the speed at which it may head into each neighbour near enough (the speed that still
// stops short of contact over its own share of the gap, plus whatever speed that neighbour is
// moving away with).
class Avoidance {
public:
    // Caps kept per agent; beyond that the least pressing neighbours are dropped from the caps (but
    // still push). A crowd packed as tightly as it can be gives each agent six.
    static constexpr int MaxContacts = 16;
    // Capping for one neighbour can head the agent into another; a few rounds settle a squeeze
    // between several.
    static constexpr int Rounds = 4;

    // `offset` is the agent's position minus the neighbour's, `contact` the sum of their radii,
    // `lookAhead` how far beyond contact the agent starts braking for the neighbour; a neighbour
    // further out is ignored. Keys identify the two agents for PartingDirection.
    void Add(float2 offset, float contact, float lookAhead, float2 neighbourVelocity, int32_t selfKey, int32_t otherKey,
             float acceleration, float deltaTime) {
        const float reach = contact + lookAhead;
        const float distanceSq = glm::dot(offset, offset);
        if (!(distanceSq < reach * reach)) return;
        AddWithin(offset, distanceSq, contact, neighbourVelocity, selfKey, otherKey, acceleration, deltaTime);
    }
    // Add for a neighbour already known to be near enough, its squared distance taken.
    void AddWithin(float2 offset, float distanceSq, float contact, float2 neighbourVelocity, int32_t selfKey,
                   int32_t otherKey, float acceleration, float deltaTime) {
        const float distance = std::sqrt(distanceSq);
        // Points from the neighbour to the agent.
        const float2 away = distance > 1e-6f ? offset / distance : PartingDirection(selfKey, otherKey);
        if (distance < contact) {
            const float overlap = contact - distance;
            _push += away * (overlap + std::max(0.0f, overlap - HardOverlap * contact) * HardPush);
        }
        Cap(away, BrakingSpeed((distance - contact) * ApproachShare, acceleration, deltaTime) +
                      std::max(0.0f, -glm::dot(neighbourVelocity, away)));
    }

    // Neighbours side by side, by columns.
    struct NeighbourColumns {
        const float* X;
        const float* Z;
        const float* Radius;
        const float* VelocityX;
        const float* VelocityZ;
        const int32_t* Key;
    };
    // Add for each of the four neighbours from `first` on in turn, but those set in `skip` (bit j
    // for neighbour first + j), for an agent at `position` of `radius` that looks its own radius
    // beyond contact. The result is Add's to the bit: the same operations in the same order, with
    // the square roots and divisions of the four taken at once; only the sums into the push and the
    // caps are then made one neighbour after the other. Reads four values of each column from
    // `first` on, whatever `skip` says.
    void AddFour(float2 position, float radius, const NeighbourColumns& columns, int32_t first, unsigned skip,
                 int32_t selfKey, float acceleration, float deltaTime) {
#if defined(__SSE2__)
        const __m128 offsetX = _mm_sub_ps(_mm_set1_ps(position.x), _mm_loadu_ps(columns.X + first));
        const __m128 offsetZ = _mm_sub_ps(_mm_set1_ps(position.y), _mm_loadu_ps(columns.Z + first));
        const __m128 distanceSq = _mm_add_ps(_mm_mul_ps(offsetX, offsetX), _mm_mul_ps(offsetZ, offsetZ));
        const __m128 own = _mm_set1_ps(radius);
        const __m128 contact = _mm_add_ps(own, _mm_loadu_ps(columns.Radius + first));
        const __m128 reach = _mm_add_ps(contact, own);
        const unsigned near =
            unsigned(_mm_movemask_ps(_mm_cmplt_ps(distanceSq, _mm_mul_ps(reach, reach)))) & ~skip & 15u;
        // Most groups hold no neighbour near enough: only the others pay for the call.
        if (near)
            AddNear(near, offsetX, offsetZ, distanceSq, contact, columns, first, selfKey, acceleration, deltaTime);
#else
        for (int j = 0; j < 4; ++j) {
            const int32_t k = first + j;
            if (!(skip >> j & 1u))
                Add(position - float2(columns.X[k], columns.Z[k]), radius + columns.Radius[k], radius,
                    float2(columns.VelocityX[k], columns.VelocityZ[k]), selfKey, columns.Key[k], acceleration,
                    deltaTime);
        }
#endif
    }

    // The overlaps, summed over every neighbour.
    float2 Push() const { return _push; }

    // `desired` with its approach to every kept neighbour cut down to that neighbour's cap.
    // Each round goes through the caps in order, and each cap the desired velocity presses past
    // turns it as it then stands.
    float2 Limit(float2 desired) const {
        for (int round = 0; round < Rounds; ++round) {
            bool changed = false;
            for (int i = FirstPressed(desired, 0); i < _count; i = FirstPressed(desired, i + 1)) {
                const float2 away(_awayX[i], _awayY[i]);
                const float approach = -glm::dot(desired, away);
                desired += away * (approach - _allowed[i]);
                changed = true;
            }
            if (!changed) break;
        }
        return desired;
    }

private:
#if defined(__SSE2__)
    // AddFour's work on the neighbours set in `near`, their offsets, squared distances and contacts
    // taken.
    void AddNear(unsigned near, __m128 offsetX, __m128 offsetZ, __m128 distanceSq, __m128 contact,
                 const NeighbourColumns& columns, int32_t first, int32_t selfKey, float acceleration,
                 float deltaTime) {
        const __m128 zero = _mm_setzero_ps();
        const __m128 distance = _mm_sqrt_ps(distanceSq);
        // Two agents on one point part along their PartingDirection, which AddWithin works out.
        unsigned parting = unsigned(_mm_movemask_ps(_mm_cmpgt_ps(distance, _mm_set1_ps(1e-6f)))) ^ 15u;
        const __m128 awayX = _mm_div_ps(offsetX, distance);
        const __m128 awayZ = _mm_div_ps(offsetZ, distance);
        const unsigned overlapping = unsigned(_mm_movemask_ps(_mm_cmplt_ps(distance, contact)));
        const __m128 overlap = _mm_sub_ps(contact, distance);
        // std::max(0, x) is x only where 0 < x, as _mm_max_ps(x, 0) is, NaN included.
        const __m128 hard = _mm_max_ps(_mm_sub_ps(overlap, _mm_mul_ps(_mm_set1_ps(HardOverlap), contact)), zero);
        const __m128 strength = _mm_add_ps(overlap, _mm_mul_ps(hard, _mm_set1_ps(HardPush)));
        // BrakingSpeed of half the gap (zero where the gap is not positive).
        const float planned = acceleration * (8.0f / 9.0f);
        const float halfStep = 0.5f * planned * deltaTime;
        const __m128 gap = _mm_mul_ps(_mm_sub_ps(distance, contact), _mm_set1_ps(ApproachShare));
        const __m128 root = _mm_sqrt_ps(
            _mm_add_ps(_mm_set1_ps(halfStep * halfStep), _mm_mul_ps(_mm_set1_ps(2.0f * planned), gap)));
        // std::min(braking, last) is last only where last < braking, as _mm_min_ps(last, braking) is.
        const __m128 braking =
            _mm_min_ps(_mm_div_ps(gap, _mm_set1_ps(deltaTime)), _mm_sub_ps(root, _mm_set1_ps(halfStep)));
        const __m128 stops = _mm_and_ps(_mm_cmpgt_ps(gap, zero), braking);
        const __m128 dot = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(columns.VelocityX + first), awayX),
                                      _mm_mul_ps(_mm_loadu_ps(columns.VelocityZ + first), awayZ));
        const __m128 receding = _mm_max_ps(_mm_xor_ps(dot, _mm_set1_ps(-0.0f)), zero);

        alignas(16) float lanes[7][4];
        enum { AwayX, AwayZ, PushX, PushZ, Allowed, OffsetX, OffsetZ };
        _mm_store_ps(lanes[AwayX], awayX);
        _mm_store_ps(lanes[AwayZ], awayZ);
        _mm_store_ps(lanes[PushX], _mm_mul_ps(awayX, strength));
        _mm_store_ps(lanes[PushZ], _mm_mul_ps(awayZ, strength));
        _mm_store_ps(lanes[Allowed], _mm_add_ps(stops, receding));
        _mm_store_ps(lanes[OffsetX], offsetX);
        _mm_store_ps(lanes[OffsetZ], offsetZ);
        // Without acceleration BrakingSpeed is zero whatever the gap: rare enough for the long way.
        if (!(acceleration > 0.0f)) parting = 15u;
        for (; near; near &= near - 1) {
            const int j = std::countr_zero(near);
            if (parting >> j & 1u) {
                alignas(16) float distancesSq[4], contacts[4];
                _mm_store_ps(distancesSq, distanceSq);
                _mm_store_ps(contacts, contact);
                AddWithin(float2(lanes[OffsetX][j], lanes[OffsetZ][j]), distancesSq[j], contacts[j],
                          float2(columns.VelocityX[first + j], columns.VelocityZ[first + j]), selfKey,
                          columns.Key[first + j], acceleration, deltaTime);
                continue;
            }
            if (overlapping >> j & 1u) _push += float2(lanes[PushX][j], lanes[PushZ][j]);
            Cap(float2(lanes[AwayX][j], lanes[AwayZ][j]), lanes[Allowed][j]);
        }
    }
#endif
    // Keeps the cap, or lets it replace the loosest kept one if it is tighter.
    void Cap(float2 away, float allowed) {
        if (_count < MaxContacts) {
            // A four-wide test reads the whole group of a kept cap, so a group is zeroed when its
            // first cap comes in (cheaper than clearing every agent's caps up front).
            if (_count % 4 == 0)
                for (float* column : {_awayX, _awayY, _allowed}) std::fill_n(column + _count, 4, 0.0f);
            Keep(_count++, away, allowed);
            if (_count == MaxContacts) FindLoosest();
            return;
        }
        // Only a replacement moves the loosest kept cap, so only then is it looked for again.
        if (allowed < _allowed[_loosest]) {
            Keep(_loosest, away, allowed);
            FindLoosest();
        }
    }
    void Keep(int slot, float2 away, float allowed) {
        _awayX[slot] = away.x;
        _awayY[slot] = away.y;
        _allowed[slot] = allowed;
    }
    // The first kept cap from `from` on that `desired` approaches faster than it allows, or _count.
    // The caps are columns so that four are tested at once; the test is Limit's own arithmetic.
    int FirstPressed(float2 desired, int from) const {
#if defined(__SSE2__)
        const __m128 dx = _mm_set1_ps(desired.x);
        const __m128 dy = _mm_set1_ps(desired.y);
        const __m128 sign = _mm_set1_ps(-0.0f);
        unsigned pressed = 0;
        for (int i = from & ~3; i < _count; i += 4) {
            const __m128 dot = _mm_add_ps(_mm_mul_ps(dx, _mm_load_ps(_awayX + i)), _mm_mul_ps(dy, _mm_load_ps(_awayY + i)));
            pressed |= unsigned(_mm_movemask_ps(_mm_cmpgt_ps(_mm_xor_ps(dot, sign), _mm_load_ps(_allowed + i)))) << i;
        }
        pressed &= (~0u << from) & ((1u << _count) - 1u);
        return pressed ? std::countr_zero(pressed) : _count;
#else
        for (int i = from; i < _count; ++i)
            if (-glm::dot(desired, float2(_awayX[i], _awayY[i])) > _allowed[i]) return i;
        return _count;
#endif
    }
    // The first of the kept caps that allow the most.
    void FindLoosest() {
#if defined(__SSE2__)
        // The first of the largest, unless a NaN is among them (which only the scan's order places).
        const __m128 a0 = _mm_load_ps(_allowed), a1 = _mm_load_ps(_allowed + 4);
        const __m128 a2 = _mm_load_ps(_allowed + 8), a3 = _mm_load_ps(_allowed + 12);
        if (!_mm_movemask_ps(_mm_or_ps(_mm_cmpunord_ps(a0, a1), _mm_cmpunord_ps(a2, a3)))) {
            __m128 top = _mm_max_ps(_mm_max_ps(a0, a1), _mm_max_ps(a2, a3));
            top = _mm_max_ps(top, _mm_shuffle_ps(top, top, _MM_SHUFFLE(2, 3, 0, 1)));
            top = _mm_max_ps(top, _mm_shuffle_ps(top, top, _MM_SHUFFLE(1, 0, 3, 2)));
            const unsigned largest = unsigned(_mm_movemask_ps(_mm_cmpeq_ps(a0, top))) |
                                     unsigned(_mm_movemask_ps(_mm_cmpeq_ps(a1, top))) << 4 |
                                     unsigned(_mm_movemask_ps(_mm_cmpeq_ps(a2, top))) << 8 |
                                     unsigned(_mm_movemask_ps(_mm_cmpeq_ps(a3, top))) << 12;
            _loosest = std::countr_zero(largest);
            return;
        }
#endif
        _loosest = 0;
        for (int i = 1; i < MaxContacts; ++i)
            if (_allowed[i] > _allowed[_loosest]) _loosest = i;
    }
    static_assert(MaxContacts % 4 == 0 && MaxContacts <= 32, "the caps are tested four at a time, in one mask");
    // Only the groups of four that hold a kept cap are written (see Cap): a four-wide test past
    // _count reads zeros there, and its bits are dropped.
    alignas(16) float _awayX[MaxContacts];
    alignas(16) float _awayY[MaxContacts];
    alignas(16) float _allowed[MaxContacts];
    int _count = 0;
    int _loosest = 0;
    float2 _push{0.0f};
};

// The push out of the overlaps comes first, capped at the top speed; the seek velocity, its
// approach to each neighbour capped, has what speed is left. The push itself is not limited by the
// caps: an agent squeezed out of one neighbour may have to press into another, and that is how the
// overlaps of a packed crowd spread out and vanish instead of being held in place.
inline float2 DesiredVelocity(float2 seek, const Avoidance& avoidance, float speed) {
    float2 push = avoidance.Push() * (1.0f / SeparationTime);
    const float pushSq = glm::dot(push, push);
    if (pushSq > speed * speed) push *= speed / std::sqrt(pushSq);
    const float left = std::max(0.0f, speed - std::sqrt(glm::dot(push, push)));
    float2 limited = avoidance.Limit(seek);
    const float limitedSq = glm::dot(limited, limited);
    if (limitedSq > left * left) limited *= left / std::sqrt(limitedSq);
    float2 desired = push + limited;
    const float lengthSq = glm::dot(desired, desired);
    if (lengthSq > speed * speed) desired *= speed / std::sqrt(lengthSq);
    return desired;
}

// Moves the velocity towards the desired one by at most acceleration * dt.
inline float2 Accelerate(float2 velocity, float2 desired, float acceleration, float deltaTime) {
    const float2 change = desired - velocity;
    const float maxChange = acceleration * deltaTime;
    const float changeSq = glm::dot(change, change);
    if (changeSq <= maxChange * maxChange) return desired;
    return velocity + change * (maxChange / std::sqrt(changeSq));
}

// Turns the facing about the world up axis towards the velocity by at most maxRadians. The turn
// is applied on top of the current rotation, so any tilt the rotation carries is kept.
inline quaternion TurnTowards(const quaternion& rotation, float2 velocity, float maxRadians) {
    if (!(glm::dot(velocity, velocity) > MinTurnSpeed * MinTurnSpeed) || !(maxRadians > 0.0f)) return rotation;
    const float3 forward = rotation * float3(0.0f, 0.0f, 1.0f);
    // The signed angle about +Y from the facing to the velocity, both taken on the plane; a facing
    // straight up or down has no heading and counts as +Z.
    const float2 facing = forward.x == 0.0f && forward.z == 0.0f ? float2(0.0f, 1.0f) : float2(forward.x, forward.z);
    const float cross = facing.y * velocity.x - facing.x * velocity.y;
    const float dot = glm::dot(facing, velocity);
    if (cross == 0.0f && dot > 0.0f) return rotation;
    const float turn = std::clamp(std::atan2(cross, dot), -maxRadians, maxRadians);
    return glm::normalize(glm::angleAxis(turn, float3(0.0f, 1.0f, 0.0f)) * rotation);
}

}  // namespace Velmora::Navigation::CrowdSteering
