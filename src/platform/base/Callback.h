// Callbacks that name their owner.
//
// A Callback is made only by guarded(owner, fn) or detached(fn); it does nothing once the
// owner is gone. It may wrap a function that takes fewer arguments than are offered: the
// trailing ones are dropped. No API takes a bare lambda, so a [this] never outlives its object.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/base/Object.h"

namespace platform {

namespace detail {

// Calls f with the longest prefix of args that it accepts.
template <class F, class Tuple, std::size_t... I>
constexpr bool invocableWithPrefix(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

template <std::size_t N, class F, class... A> constexpr std::size_t bestArity()
{
    if constexpr (invocableWithPrefix<F, std::tuple<A...>>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        return static_cast<std::size_t>(-1);
    else
        return bestArity<N - 1, F, A...>();
}

template <class R, class F, class Tuple, std::size_t... I>
R callPrefix(F& f, Tuple&& args, std::index_sequence<I...>)
{
    if constexpr (std::is_void_v<R>)
        std::invoke(f, std::get<I>(std::forward<Tuple>(args))...);
    else
        return static_cast<R>(std::invoke(f, std::get<I>(std::forward<Tuple>(args))...));
}

} // namespace detail

template <class F> struct Guarded
{
    Guard guard;
    F fn;
    bool hasOwner = true;
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class F> Guarded(Guard, F, bool) -> Guarded<F>;

// The function runs only while owner lives. owner may be `this` inside a constructor.
template <class F> Guarded<std::decay_t<F>> guarded(const Object* owner, F&& fn)
{
    return {owner ? owner->guard() : Guard(), std::forward<F>(fn), true};
}
template <class F> Guarded<std::decay_t<F>> guarded(const Guard& guard, F&& fn)
{
    return {guard, std::forward<F>(fn), true};
}
template <class T, class F> Guarded<std::decay_t<F>> guarded(const Ref<T>& owner, F&& fn)
{
    return guarded(static_cast<const Object*>(owner.get()), std::forward<F>(fn));
}

// For work that holds what it needs by value (a flow keeping itself alive, a static
// function): it has no owner to outlive.
template <class F> Guarded<std::decay_t<F>> detached(F&& fn)
{
    return {Guard(), std::forward<F>(fn), false};
}

template <class Sig> class Callback;

template <class R, class... A> class Callback<R(A...)>
{
public:
    Callback() = default;
    Callback(std::nullptr_t) { }

    template <class F> Callback(Guarded<F> g)
    {
        constexpr std::size_t n = detail::bestArity<sizeof...(A), F, A...>();
        static_assert(n != static_cast<std::size_t>(-1),
            "the callback cannot be called with any prefix of the offered arguments");
        guard_ = g.guard;
        owned_ = g.hasOwner;
        fn_ = [f = std::move(g.fn)](A... args) mutable -> R {
            return detail::callPrefix<R>(
                f, std::forward_as_tuple(std::forward<A>(args)...), std::make_index_sequence<n>{});
        };
    }

    explicit operator bool() const { return fn_ && (!owned_ || guard_.alive()); }
    // True when both hold the same owner (used to subscribe an owner once).
    const Guard& owner() const { return guard_; }

    R operator()(A... args) const
    {
        if (!*this) {
            if constexpr (!std::is_void_v<R>)
                return R{};
            else
                return;
        }
        return fn_(std::forward<A>(args)...);
    }

    // Moves the function out before running it, so that it may set a new one, and so that
    // it runs once.
    R fireOnce(A... args)
    {
        Callback taken = std::move(*this);
        *this = Callback();
        return taken(std::forward<A>(args)...);
    }

    void reset() { *this = Callback(); }

private:
    std::function<R(A...)> fn_;
    Guard guard_;
    bool owned_ = false;
};

using Action = Callback<void()>;

} // namespace platform
