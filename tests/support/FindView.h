// Finds a view of a class in a display tree, for tests that reach into what a screen built.
#pragma once

#include <memory>

#include "platform/scene/Container.h"

// The first view of that class below the container, depth first; null when none is.
template <class T> platform::Ref<T> findIn(const platform::Container& where)
{
    for (const auto& child : where.children()) {
        if (auto found = std::dynamic_pointer_cast<T>(child))
            return found;
        if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
            if (auto found = findIn<T>(*box))
                return found;
    }
    return nullptr;
}
