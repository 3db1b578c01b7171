// The arguments that an opener hands on to the build() of a class it created by class
// path: headers (showHeader), overlays (addPrompt, addLongPicker, addWebView, addCustomUI)
// and anything else that takes "any further arguments". Each position is read with the
// type its receiver expects; a missing position or one of another type reads as the
// default, so a caller may leave trailing arguments out.
//
//   header->build(BuildArguments::of(label, guarded(this, [this] { openMenu(); }),
//       platform::Action(), platform::Action()));
//   QString heading = args.value<QString>(0);
//   auto onSelect = args.value<platform::Callback<void(int)>>(3);
#pragma once

#include <any>
#include <cstddef>
#include <utility>
#include <vector>

class BuildArguments
{
public:
    BuildArguments() = default;

    template <class... T> static BuildArguments of(T&&... values)
    {
        BuildArguments args;
        (args.values_.emplace_back(std::forward<T>(values)), ...);
        return args;
    }

    std::size_t size() const { return values_.size(); }
    bool has(std::size_t index) const { return index < values_.size() && values_[index].has_value(); }

    template <class T> T value(std::size_t index, T fallback = T()) const
    {
        if (index >= values_.size())
            return fallback;
        if (const T* held = std::any_cast<T>(&values_[index]))
            return *held;
        return fallback;
    }

    // The arguments from index on, as handed to a class that takes "the remaining ones".
    BuildArguments from(std::size_t index) const
    {
        BuildArguments rest;
        for (std::size_t i = index; i < values_.size(); ++i)
            rest.values_.push_back(values_[i]);
        return rest;
    }

    void append(std::any value) { values_.push_back(std::move(value)); }

private:
    std::vector<std::any> values_;
};
