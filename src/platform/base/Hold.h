// A handle on something that locks or covers the app: a dimming layer, disabled scrolling,
// hidden text fields. The lock lets go when the handle is released or destroyed, so it
// lets go when its owner dies, on every path.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Hold
{
public:
    Hold() = default;
    explicit Hold(std::function<void()> release)
        : release_(std::move(release))
    { }
    Hold(Hold&& other) noexcept
        : release_(std::exchange(other.release_, nullptr))
    { }
    Hold& operator=(Hold&& other) noexcept
    {
        if (this != &other) {
            release();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { release(); }

    void release()
    {
        if (auto fn = std::exchange(release_, nullptr))
            fn();
    }
    bool held() const { return bool(release_); }

private:
    std::function<void()> release_;
};

// Counts holders: the thing is locked while at least one Hold from it lives.
class HoldCount
{
public:
    explicit HoldCount(std::function<void(bool locked)> onChange = {})
        : onChange_(std::move(onChange))
    { }
    Hold take();
    bool locked() const { return *count_ > 0; }
    int count() const { return *count_; }

private:
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
    std::function<void(bool)> onChange_;
};

} // namespace platform
