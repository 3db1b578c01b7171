// A typed event with listeners that belong to owners.
//
// Emitting walks a copy of the listeners, so a listener may disconnect itself or others.
// An owner connected twice under the same key is connected once.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Callback.h"

namespace platform {

template <class... A> class Signal
{
public:
    using Slot = Callback<void(A...)>;

    // key tells apart two listeners of one owner; the default key 0 means one per owner.
    void connect(Slot slot, const void* key = nullptr)
    {
        for (auto& entry : entries_)
            if (entry.key == key && entry.slot.owner().sameOwner(slot.owner()) && entry.slot) {
                entry.slot = std::move(slot);
                return;
            }
        entries_.push_back({std::move(slot), key});
    }

    void disconnect(const Object* owner)
    {
        if (!owner)
            return;
        const Guard g = owner->guard();
        std::erase_if(entries_, [&](const Entry& e) { return e.slot.owner().sameOwner(g); });
    }
    void disconnect(const Object* owner, const void* key)
    {
        if (!owner)
            return;
        const Guard g = owner->guard();
        std::erase_if(entries_, [&](const Entry& e) { return e.key == key && e.slot.owner().sameOwner(g); });
    }
    void disconnectAll() { entries_.clear(); }

    void emit(A... args)
    {
        std::erase_if(entries_, [](const Entry& e) { return !e.slot; });
        const auto copy = entries_;
        for (const auto& entry : copy)
            entry.slot(args...);
    }

    bool empty() const
    {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.slot); });
    }
    int count() const
    {
        return int(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.slot); }));
    }

private:
    struct Entry
    {
        Slot slot;
        const void* key;
    };
    std::vector<Entry> entries_;
};

} // namespace platform
