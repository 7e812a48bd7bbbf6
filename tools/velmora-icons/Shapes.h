// Signed distances of the shapes the icons are drawn from, in the icon's own units (0..1 across,
// y down): negative inside, positive outside. Unions take the smaller distance, intersections the
// larger, so shapes combine without any geometry code.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace Velmora::Icons {

struct Point {
    float x = 0, y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline float Length(Point a) { return std::sqrt(Dot(a, a)); }

inline float Circle(Point p, Point centre, float radius) { return Length(p - centre) - radius; }

inline float Ring(Point p, Point centre, float radius, float thickness) {
    return std::abs(Length(p - centre) - radius) - thickness * 0.5f;
}

// A segment with round ends: every point within `radius` of the line from a to b.
inline float Capsule(Point p, Point a, Point b, float radius) {
    const Point pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - radius;
}

// An upright box with rounded corners.
inline float Box(Point p, Point centre, Point half, float corner = 0.0f) {
    const Point q{std::abs(p.x - centre.x) - half.x + corner, std::abs(p.y - centre.y) - half.y + corner};
    const Point outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

// Any simple polygon, its corners in order.
inline float Polygon(Point p, const std::vector<Point>& corners) {
    float distance = Dot(p - corners[0], p - corners[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
        const Point e = corners[j] - corners[i];
        const Point w = p - corners[i];
        const Point b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        distance = std::min(distance, Dot(b, b));
        const bool c1 = p.y >= corners[i].y, c2 = p.y < corners[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(distance);
}

// A polyline of round-ended strokes.
inline float Stroke(Point p, std::initializer_list<Point> points, float radius) {
    float distance = 1e9f;
    const Point* previous = nullptr;
    for (const Point& point : points) {
        if (previous) distance = std::min(distance, Capsule(p, *previous, point, radius));
        previous = &point;
    }
    return distance;
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }

}  // namespace Velmora::Icons
