// A project's feed as a column of cards (FeedItem), each drawn only while it is near the
// visible part of the scrolled screen, so a long feed holds few textures.
//
// The list stands inside the dashboard body and keeps the body's swipe area over the cards.
#pragma once

#include <QRectF>

#include "framework/display/components/CustomComponent.h"

class FeedItem;
class NoContentWidget;
class ProjectData;

class ProjectFeedList : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.ProjectFeedList")};

    // values: "project_id" when no dashboard value object names the project.
    explicit ProjectFeedList(const QJsonObject& values = {});
    void construct() override;

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    const platform::Ref<ProjectData>& project() const { return project_; }
    const std::vector<platform::Ref<FeedItem>>& cards() const { return cards_; }
    const platform::Ref<NoContentWidget>& emptyPanel() const { return empty_; }
    // The swipe area last handed to the dashboard body.
    const QRectF& tapArea() const { return tapArea_; }

protected:
    void removeHandler() override;

private:
    void follow();

    platform::Ref<ProjectData> project_;
    std::vector<platform::Ref<FeedItem>> cards_;
    platform::Ref<NoContentWidget> empty_;
    QRectF tapArea_;
    bool disabled_ = false;
    bool following_ = false;
};
