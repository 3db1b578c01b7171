// One message in full on the message screens: sender, date, subject, the server's picture
// when there is one, the styled text with its links, and a call-to-action button that leads
// into a project's tab, to a web page or along one of the app's own links. Opening it marks
// the message read.
//
// The text is drawn once into tiles of the component's own section (TiledRichText); the
// picture loads on the next frame without staying in the shared cache and is abandoned
// when the view leaves the stage.
#pragma once

#include <QRectF>

#include "framework/display/components/CustomComponent.h"

class MessageData;
class OrvelButton;
class RemotePicture;
class TiledRichText;

namespace platform {
class Quad;
}

class MessageViewComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.MessageViewComponent")};
    static inline const QString ART{QStringLiteral("mc_projectmessage_view")};
    static inline const QString CATEGORY{QStringLiteral("MessageViewComponent")};
    static inline const QString BUTTON_SEQUENCE{QStringLiteral("cta_button")};
    static inline const QString FALLBACK_LABEL{QStringLiteral("GO NOW!")};
    static inline const QString MISSION_ORIGIN{QStringLiteral("&origin=mission")};
    // The brand pill: the yellow primary pill is drawn for purple screens, and this one stands
    // on white.
    static constexpr int kButtonId = 2;
    static constexpr quint32 kPlaceholderColor = 0xF0F0F0;
    // Design pixels between the subject and the text.
    static constexpr double kBodyGap = 40;
    static constexpr double kSenderGap = 20;
    // A picture of unknown proportions is given a box half as tall as it is wide.
    static constexpr double kUnknownAspect = 0.5;

    enum class Route
    {
        ProjectFeed,
        ProjectMissions,
        ProjectMessages,
        WebView,
        Browser,
        DeepLink,
    };
    // Where a call to action leads, by its address compared in lower case.
    static Route routeOf(const QString& url);
    // The project tab a project route opens; 0 for the other routes.
    static int tabOf(Route route);
    // The button's text for the address, "GO NOW!" when the language has none.
    static QString buttonLabel(const QString& url);

    explicit MessageViewComponent(const QJsonObject& values = {});
    void construct() override;

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    // Runs the call to action, as a release of the button does.
    void buttonHandler();

    const platform::Ref<MessageData>& message() const { return message_; }
    // Empty without a picture; in the component's coordinates.
    const QRectF& imageBox() const { return imageBox_; }
    const platform::Ref<TiledRichText>& text() const { return text_; }
    const platform::Ref<RemotePicture>& picture() const { return picture_; }
    const platform::Ref<OrvelButton>& button() const { return button_; }

protected:
    void removeHandler() override;

private:
    QString projectId() const;
    bool hasButton() const;
    void drawText();
    void placePicture();
    void drawButton();
    void goToProject(const QString& project_id, int tab);

    platform::Ref<MessageData> message_;
    QRectF imageBox_;
    platform::Ref<platform::Quad> spacer_;
    platform::Ref<TiledRichText> text_;
    platform::Ref<RemotePicture> picture_;
    platform::Ref<OrvelButton> button_;
    bool disabled_ = false;
};
