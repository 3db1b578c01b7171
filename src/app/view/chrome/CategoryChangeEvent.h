// The change of category on a list screen, raised and heard on the screen's value object:
// by the category tab bar when a tab is tapped, and by the bodies that change category
// themselves (a sideways swipe, the return from a web page). Also where the screen's
// category is read and written, whether the value object declares it or carries it as an
// open property.
#pragma once

#include <array>
#include <optional>

#include "framework/data/ValueObject.h"
#include "platform/base/EventDispatcher.h"

class CategoryChangeEvent : public platform::Event
{
public:
    static inline const QString CHANGE{QStringLiteral("change")};

    explicit CategoryChangeEvent(int category = 0, int category_index = -1)
        : platform::Event(CHANGE)
        , category(category)
        , category_index(category_index)
    { }

    // The new category; from the project list's tab bar, the tab position instead.
    int category = 0;
    // The tab position when the sender knows both; -1 otherwise.
    int category_index = -1;

    // Null when the value object carries no category.
    static std::optional<int> categoryOf(const ValueObject& vo);
    static void setCategory(ValueObject& vo, int category);
};

// The project status categories in tab and swipe order: new, impending, started, closed.
namespace project_categories {

inline constexpr std::array<int, 4> CATEGORY_ORDER{0, 2, 1, 3};
inline const QString LIST_SCREEN{QStringLiteral("ProjectListScreen")};

// The category's place in CATEGORY_ORDER; -1 when it has none.
inline int positionOf(int category)
{
    for (int i = 0; i < int(CATEGORY_ORDER.size()); ++i)
        if (CATEGORY_ORDER[std::size_t(i)] == category)
            return i;
    return -1;
}

} // namespace project_categories
