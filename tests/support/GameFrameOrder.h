// A world made from the game's one system list, with the questions frame-order tests ask of it:
// which group a system updates in and whether one system updates before another.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "engine/ecs/ComponentSystemGroup.h"
#include "engine/ecs/SystemSlot.h"
#include "engine/ecs/World.h"
#include "game/GameSystems.h"

namespace Velmora::Tests {

class GameFrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        Ecs::SystemRegistry registry;
        RegisterGameSystems(registry);
        world.CreateSystems(registry);
    }

    template <class T>
    Ecs::SystemSlot& Slot() {
        Ecs::SystemSlot* slot = world.FindSystem(typeid(T));
        EXPECT_NE(slot, nullptr) << typeid(T).name();
        return *slot;
    }
    template <class T>
    std::type_index GroupOf() {
        return Slot<T>().Group()->Type();
    }
    // The system's place among its group's members, in update order.
    template <class T>
    long Place() {
        const auto members = Slot<T>().Group()->AsGroup()->Systems();
        return std::find(members.begin(), members.end(), &Slot<T>()) - members.begin();
    }
    template <class First, class Then>
    void ExpectBefore() {
        EXPECT_EQ(GroupOf<First>(), GroupOf<Then>());
        EXPECT_LT(Place<First>(), Place<Then>()) << typeid(First).name() << " before " << typeid(Then).name();
    }

    Ecs::World world;
};

}  // namespace Velmora::Tests
