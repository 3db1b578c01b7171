// The inbox: every message the app holds, the inbox's and all the projects', newest first,
// either all of them or only the unread ones. The list itself (rows, pages, what a tap
// opens) is the message list of the dashboard; this component chooses its messages,
// rebuilds it when the tab bar above raises a category change on the screen's value object,
// and refreshes the messages from the server when the body is pulled down past its top.
//
// It always starts on all messages and keeps no category in the value object.
#pragma once

#include "framework/display/components/CustomComponent.h"

class CategoryChangeEvent;
class MessageData;
class ProjectMessageList;
class RefreshDragComponent;

class MessageListComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.MessageListComponent")};
    static constexpr int CATEGORY_ALL = 0;
    static constexpr int CATEGORY_UNREAD = 1;
    static constexpr quint32 kRefreshColor = 0xBFEDF7;
    static constexpr quint32 kRefreshOnColor = 0x005A99;
    static constexpr quint32 kRefreshOffColor = 0xFFFFFF;

    explicit MessageListComponent(const QJsonObject& values = {});
    void construct() override;

    // The messages a category shows, in the store's newest-first order.
    static QList<platform::Ref<MessageData>> messagesOf(int category);

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    int category() const { return category_; }
    // Null while a rebuild is pending.
    const platform::Ref<ProjectMessageList>& list() const { return list_; }
    const platform::Ref<RefreshDragComponent>& refreshStrip() const { return refresh_; }

protected:
    void removeHandler() override;

private:
    void build(int category);
    void changeCategory(const CategoryChangeEvent* event);
    void addRefreshStrip();
    void refresh();
    double offset() const;

    int category_ = CATEGORY_ALL;
    bool disabled_ = false;
    platform::Ref<ProjectMessageList> list_;
    platform::Ref<RefreshDragComponent> refresh_;
};
