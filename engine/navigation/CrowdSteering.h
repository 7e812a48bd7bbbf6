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

#include <algorithm>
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
        const float distance = std::sqrt(distanceSq);
        // Points from the neighbour to the agent.
        const float2 away = distance > 1e-6f ? offset / distance : PartingDirection(selfKey, otherKey);
        if (distance < contact) {
            const float overlap = contact - distance;
            _push += away * (overlap + std::max(0.0f, overlap - HardOverlap * contact) * HardPush);
        }
        const float allowed = BrakingSpeed((distance - contact) * ApproachShare, acceleration, deltaTime) +
                              std::max(0.0f, -glm::dot(neighbourVelocity, away));
        if (_count < MaxContacts) {
            _contacts[_count++] = {away, allowed};
            if (_count == MaxContacts) FindLoosest();
            return;
        }
        // Only a replacement moves the loosest kept cap, so only then is it looked for again.
        if (allowed < _contacts[_loosest].Allowed) {
            _contacts[_loosest] = {away, allowed};
            FindLoosest();
        }
    }

    // The overlaps, summed over every neighbour.
    float2 Push() const { return _push; }

    // `desired` with its approach to every kept neighbour cut down to that neighbour's cap.
    float2 Limit(float2 desired) const {
        for (int round = 0; round < Rounds; ++round) {
            bool changed = false;
            for (int i = 0; i < _count; ++i) {
                const float approach = -glm::dot(desired, _contacts[i].Away);
                if (approach > _contacts[i].Allowed) {
                    desired += _contacts[i].Away * (approach - _contacts[i].Allowed);
                    changed = true;
                }
            }
            if (!changed) break;
        }
        return desired;
    }

private:
    struct Contact {
        float2 Away;
        float Allowed;
    };
    // The first of the kept caps that allow the most.
    void FindLoosest() {
        _loosest = 0;
        for (int i = 1; i < MaxContacts; ++i)
            if (_contacts[i].Allowed > _contacts[_loosest].Allowed) _loosest = i;
    }
    Contact _contacts[MaxContacts];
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
