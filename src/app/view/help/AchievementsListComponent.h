// The achievements screen's body: one tile per achievement, coloured in the pool's order
// from a random start, in rows as wide as the stage allows (a third or a half of its width
// a tile). The tiles take no touches. Without achievements it shows the empty-list panel.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class NoContentWidget;

namespace platform {
class Image;
}

class AchievementsListComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.AchievementsListComponent")};

    explicit AchievementsListComponent(const QJsonObject& values = {});
    void construct() override;

    static QString sequenceOf(int index) { return QString::number(index) + QStringLiteral("_group"); }
    // Where the colours start in the pool; drawn at random unless a test sets it first.
    static inline int forced_start = -1;

    // Where tiles of these sizes stand, in index order, on a stage that wide: side by side
    // from the left, a new row under the last tile placed once a row holds as many tiles
    // as fit their width (a half or a third of the stage, each rounded, may end a pixel
    // short of its edge or past it).
    static std::vector<QPointF> tileOrigins(double stage_width, const std::vector<QSizeF>& sizes);

    const std::vector<platform::Ref<platform::Image>>& tiles() const { return tiles_; }
    const std::vector<quint32>& colours() const { return colours_; }
    // The panel shown when the member has no achievements; null otherwise.
    const platform::Ref<NoContentWidget>& empty() const { return empty_; }

private:
    void showEmpty();

    platform::Ref<NoContentWidget> empty_;
    std::vector<platform::Ref<platform::Image>> tiles_;
    std::vector<quint32> colours_;
};
