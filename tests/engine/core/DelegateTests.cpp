/*
 * Checks how a delegate calls methods, free functions and stored callables, and when two delegates
 * count as equal. Methods and functions are bound at compile time through From, with an object
 * pointer for methods, while FromCallable takes a lambda that copies of the delegate then share.
 * Equality needs both the same target and the same function, and the table of cases varies one of
 * them at a time.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

namespace {

using Velmora::Core::Delegate;
using IntHandler = Delegate<void(int)>;

// Add and Subtract share a signature, so delegates bound to them on one object differ by function
// alone.
struct Counter {
    int total = 0;
    void Add(int n) { total += n; }
    void Subtract(int n) { total -= n; }
    int Total() const { return total; }
};

// Base is not the first base of Derived, so a Derived* and its Base* hold different addresses.
struct Padding {
    int unused = 0;
};
struct Base {
    int hits = 0;
    void Hit(int) { ++hits; }
};
struct Derived : Padding, Base {};

int freeTotal = 0;
void FreeAdd(int n) { freeTotal += n; }
void FreeSubtract(int n) { freeTotal -= n; }

TEST(Delegate, CallsWhatItIsBoundTo) {
    Counter counter;
    IntHandler::From<&Counter::Add>(&counter)(3);
    EXPECT_EQ(counter.total, 3);

    const Counter& readOnly = counter;
    EXPECT_EQ(Delegate<int()>::From<&Counter::Total>(&readOnly)(), 3);

    Derived derived;
    // The Derived pointer has to be converted to Base before the call; used as it stands, it would
    // point Hit at the Padding part and leave hits at 0.
    IntHandler::From<&Base::Hit>(&derived)(0);
    EXPECT_EQ(derived.hits, 1);

    freeTotal = 0;
    IntHandler::From<&FreeAdd>()(4);
    EXPECT_EQ(freeTotal, 4);

    int seen = 0;
    IntHandler::FromCallable([&seen](int n) { seen = n; })(5);
    EXPECT_EQ(seen, 5);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // template argument list.
    EXPECT_EQ((Delegate<int(int, int)>::FromCallable([](int a, int b) { return a - b; })(7, 2)), 5);
}

TEST(Delegate, CopiesOfACallableDelegateShareOneCallable) {
    auto next = Delegate<int()>::FromCallable([calls = 0]() mutable { return ++calls; });
    const auto copy = next;
    EXPECT_EQ(next(), 1);
    // A copy with its own counter would return 1 here; 2 shows that both delegates advance the
    // same captured state.
    EXPECT_EQ(copy(), 2);
}

TEST(Delegate, EqualityMeansSameTargetAndSameFunction) {
    Counter first;
    Counter second;
    Derived derived;
    const auto noop = [](int) {};
    const IntHandler callable = IntHandler::FromCallable(noop);

    struct Case {
        const char* name;
        IntHandler a;
        IntHandler b;
        bool equal;
    };
    // Callables compare by the stored instance and not by type or content: a copy of a delegate
    // equals it, while two FromCallable calls on the same captureless lambda give unequal
    // delegates. The derived and base rows must match because both pointers come down to the same
    // Base address.
    const Case cases[] = {
        {"same method, same object", IntHandler::From<&Counter::Add>(&first), IntHandler::From<&Counter::Add>(&first), true},
        {"same method, other object", IntHandler::From<&Counter::Add>(&first), IntHandler::From<&Counter::Add>(&second), false},
        {"other method, same object", IntHandler::From<&Counter::Add>(&first), IntHandler::From<&Counter::Subtract>(&first), false},
        {"same object through a derived and a base pointer", IntHandler::From<&Base::Hit>(&derived),
         IntHandler::From<&Base::Hit>(static_cast<Base*>(&derived)), true},
        {"same free function", IntHandler::From<&FreeAdd>(), IntHandler::From<&FreeAdd>(), true},
        {"other free function", IntHandler::From<&FreeAdd>(), IntHandler::From<&FreeSubtract>(), false},
        {"free function and method", IntHandler::From<&FreeAdd>(), IntHandler::From<&Counter::Add>(&first), false},
        {"copies of one callable delegate", callable, callable, true},
        {"two delegates made from one lambda", IntHandler::FromCallable(noop), IntHandler::FromCallable(noop), false},
        {"callable and method", callable, IntHandler::From<&Counter::Add>(&first), false},
        {"two empty delegates", IntHandler(), IntHandler(), true},
        {"empty and bound", IntHandler(), IntHandler::From<&Counter::Add>(&first), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        // The swapped order checks that equality is symmetric, which matters where the two sides
        // are of different kinds.
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
    }
}

}  // namespace
