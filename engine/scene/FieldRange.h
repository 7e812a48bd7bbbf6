// The values a numeric field of a file may take, declared once with the field's registration and
// checked by every load. A range on a list field bounds its number of items; on an optional field
// it bounds the value when there is one. A sentinel is a value outside the range that still has
// a meaning (-1 for "none"). Counts that allocate take an upper bound so that a mistyped count is
// refused at load instead of allocating without end.
//
//   .Field("MaxHealth", &Damageable::MaxHealth, FieldRange::Above(0))
//   .Field("PoolSize", &Pool::Size, FieldRange::Count(FieldRange::MaxPoolSize))
//   .Field("DisableId", &Row::DisableId, FieldRange::AtLeast(0).Or(-1))
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Velmora::Scenes {

class FieldRange {
public:
    // Upper bounds of the counts that allocate, one per kind of count.
    static constexpr double MaxSources = 256;        // audio sources one object plays at once
    static constexpr double MaxPoolSize = 100000;    // objects a pool makes or grows by
    static constexpr double MaxParticles = 100000;   // particles of one emitter, bursts included
    static constexpr double MaxSpawnCount = 100000;  // objects one spawner keeps alive or makes at once
    static constexpr double MaxListItems = 10000;    // items of a list a file spells out

    static FieldRange AtLeast(double min) { return FieldRange(min, Infinity(), false); }
    static FieldRange Above(double min) { return FieldRange(min, Infinity(), true); }
    static FieldRange AtMost(double max) { return FieldRange(-Infinity(), max, false); }
    static FieldRange Between(double min, double max) { return FieldRange(min, max, false); }
    static FieldRange Count(double max) { return FieldRange(0, max, false); }
    // Fractions and probabilities.
    static FieldRange Unit() { return FieldRange(0, 1, false); }
    FieldRange Or(double sentinel) const {
        FieldRange range = *this;
        range._sentinel = sentinel;
        return range;
    }

    bool Allows(double value) const {
        if (_sentinel && value == *_sentinel) return true;
        if (!(value == value)) return false;  // NaN
        if (_minExclusive ? !(value > _min) : !(value >= _min)) return false;
        return value <= _max;
    }
    // "at least 0", "above 0", "0 to 1", "0 to 100000, or -1".
    std::string Describe() const;
    // A value as the messages spell it ("0.5", "-1", "1e+09").
    static std::string Number(double value);

private:
    FieldRange(double min, double max, bool minExclusive) : _min(min), _max(max), _minExclusive(minExclusive) {}
    static constexpr double Infinity() { return std::numeric_limits<double>::infinity(); }

    double _min;
    double _max;
    bool _minExclusive;
    std::optional<double> _sentinel;
};

}  // namespace Velmora::Scenes
