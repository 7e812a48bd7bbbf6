// Delegate<R(Args...)>: a copyable callable that can be compared, so that whoever added a handler
// to a callback list can later remove it with a freshly made, equal delegate.
//
//   auto onLevelUp = Delegate<void(LevelUpEvent)>::From<&GameManager::HandleOnLevelUp>(this);
//   auto onTick    = Delegate<void()>::From<&OnTick>();                 // free function
//   auto onHit     = Delegate<void(int)>::FromCallable([&](int damage) { ... });
//
// Equality: a member delegate equals another bound to the same member function on the same object;
// a free-function delegate equals another of the same function; a callable delegate equals only
// copies of itself. Member and free-function delegates never allocate; a callable delegate shares
// one heap copy of the callable among its copies, and that copy is also its identity.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Velmora::Core {

namespace Detail {

template <class MemberPointer>
struct MemberClass;

template <class C, class M>
struct MemberClass<M C::*> {
    using Type = C;
};

}  // namespace Detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
    // The object a member delegate is bound to: const for const member functions, so that they can
    // be bound to const objects.
    template <auto Method>
    using TargetOf = std::conditional_t<
        std::is_invocable_v<decltype(Method), const typename Detail::MemberClass<decltype(Method)>::Type*, Args...>,
        const typename Detail::MemberClass<decltype(Method)>::Type,
        typename Detail::MemberClass<decltype(Method)>::Type>;

public:
    // An empty delegate; it may be compared and assigned but not called.
    Delegate() = default;

    template <auto Method>
        requires std::is_member_function_pointer_v<decltype(Method)>
    static Delegate From(TargetOf<Method>* target) {
        static_assert(std::is_invocable_r_v<R, decltype(Method), TargetOf<Method>*, Args...>,
                      "the member function does not match the delegate's signature");
        assert(target != nullptr);
        // The target is converted to the member function's own class first, so the same object
        // reached through a derived pointer still gives an equal delegate.
        return Delegate(const_cast<void*>(static_cast<const void*>(target)), &CallMember<Method>, nullptr);
    }

    template <auto Function>
        requires(!std::is_member_pointer_v<decltype(Function)>)
    static Delegate From() {
        static_assert(std::is_invocable_r_v<R, decltype(Function), Args...>,
                      "the function does not match the delegate's signature");
        return Delegate(nullptr, &CallFunction<Function>, nullptr);
    }

    template <class F>
    static Delegate FromCallable(F&& callable) {
        using Callable = std::decay_t<F>;
        static_assert(std::is_invocable_r_v<R, Callable&, Args...>,
                      "the callable does not match the delegate's signature");
        auto owner = std::make_shared<Callable>(std::forward<F>(callable));
        void* target = owner.get();
        return Delegate(target, &CallCallable<Callable>, std::move(owner));
    }

    R operator()(Args... args) const {
        assert(_call != nullptr && "calling an empty delegate");
        return _call(_target, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _call != nullptr; }

    // The trampoline stands for the function (each member function or callable type gets its own),
    // the target for the object.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._target == b._target && a._call == b._call;
    }

private:
    using Trampoline = R (*)(void* target, Args... args);

    Delegate(void* target, Trampoline call, std::shared_ptr<void> owner)
        : _target(target), _call(call), _owner(std::move(owner)) {}

    template <auto Method>
    static R CallMember(void* target, Args... args) {
        return std::invoke(Method, static_cast<TargetOf<Method>*>(target), std::forward<Args>(args)...);
    }

    template <auto Function>
    static R CallFunction(void*, Args... args) {
        return std::invoke(Function, std::forward<Args>(args)...);
    }

    template <class Callable>
    static R CallCallable(void* target, Args... args) {
        return std::invoke(*static_cast<Callable*>(target), std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Trampoline _call = nullptr;
    std::shared_ptr<void> _owner;  // keeps a callable delegate's callable alive; empty otherwise
};

}  // namespace Velmora::Core
