/*
 * Shares one counter among the holds taken, so onChange_ is told only about the first hold and the
 * last release.
 */
#include "platform/base/Hold.h"

namespace platform {

Hold HoldCount::take()
{
    auto count = count_;
    if (++*count == 1 && onChange_)
        onChange_(true);
    return Hold([count, weak = std::weak_ptr<int>(count_), onChange = onChange_] {
        if (--*count == 0 && onChange && !weak.expired())
            onChange(false);
    });
}

} // namespace platform
