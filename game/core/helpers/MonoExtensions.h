// Extensions for scene scripts and lists.
//
//   Handle<Animator> _animator;
//   Animator* animator = MonoExtensions::GetReference(*this, _animator);  // fills the slot once
//
//   MonoExtensions::Shuffle(candidates);  // every order equally likely
#pragma once

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Helpers {

struct MonoExtensions {
    // The slot's object while it lives; otherwise the script's own object's T, stored in the slot
    // (possibly null).
    template <class T>
    static T* GetReference(const Scenes::Component& script, Scenes::Handle<T>& slot) {
        if (T* live = slot.Get()) return live;
        slot = Scenes::Handle<T>(script.Owner().GetComponent<T>());
        return slot.Get();
    }

    // Shuffles in place with the process-wide generator.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        Shuffle(ts, [](int min, int maxExclusive) {
            return std::uniform_int_distribution<int>(min, maxExclusive - 1)(SharedGenerator());
        });
    }

    // Shuffles in place, drawing each position with draw(min, maxExclusive), which must return an
    // integer uniformly from min..maxExclusive - 1. Lists of 0 or 1 entries draw nothing.
    template <class T, class Draw>
    static void Shuffle(std::vector<T>& ts, Draw&& draw) {
        const int count = static_cast<int>(ts.size());
        for (int index = 0; index < count - 1; ++index) {
            const int idx = draw(index, count);
            if (idx != index) std::iter_swap(ts.begin() + index, ts.begin() + idx);
        }
    }

    // Seeded from the system once per process unless Reseed fixes it (a reproducible run);
    // main thread only.
    static std::mt19937& SharedGenerator();
    static void Reseed(uint32_t seed) { SharedGenerator().seed(seed); }
};

}  // namespace Velmora::Helpers
