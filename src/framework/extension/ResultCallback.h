// A callback that may or may not take the result it is offered. Some bridges report an
// outcome only to callers who take the result (a cancelled share tells only those who asked
// whether it worked), so they need to know which kind they hold.
#pragma once

#include <type_traits>

#include "platform/base/Callback.h"

template <class T> class ResultCallback
{
public:
    ResultCallback() = default;
    ResultCallback(std::nullptr_t) { }
    template <class F>
    ResultCallback(platform::Guarded<F> g)
        : takesResult_(std::is_invocable_v<F&, T>)
        , fn_(std::move(g))
    { }

    explicit operator bool() const { return bool(fn_); }
    bool takesResult() const { return takesResult_; }

    // Moves it out of its field, so that it runs at most once.
    ResultCallback take()
    {
        ResultCallback taken = std::move(*this);
        *this = ResultCallback();
        return taken;
    }
    void operator()(T result) const { fn_(result); }

private:
    bool takesResult_ = false;
    platform::Callback<void(T)> fn_;
};
