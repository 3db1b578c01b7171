// What the walk's steps share: the screen manager, the shown texts and the display objects
// on the stage.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ShownTexts.h"
#include "platform/scene/Stage.h"

namespace shots {

inline platform::Ref<ScreenManager> manager()
{
    return DisplayServices::screen_manager.lock();
}

template <class T> T* findIn(const platform::DisplayObject& o)
{
    if (auto* hit = dynamic_cast<const T*>(&o); hit && o.stage())
        return const_cast<T*>(hit);
    if (auto* container = dynamic_cast<const platform::Container*>(&o))
        for (const auto& child : container->children())
            if (child->visible())
                if (T* found = findIn<T>(*child))
                    return found;
    return nullptr;
}

// The first shown object of the type on the stage.
template <class T> T* findShown()
{
    return findIn<T>(platform::Engine::instance().stage());
}

// Every text on the stage, bottom to top.
QList<platform::ShownText> texts();

// The topmost text equal to (or, with start, beginning with) the one given: as written,
// else in any case.
std::optional<QRectF> findText(const QString& text, bool start = false);

} // namespace shots
