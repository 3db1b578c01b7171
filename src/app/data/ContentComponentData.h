// Records of the components that show content or lead somewhere: headings, text, images,
// dividers, galleries, buttons, web pages and the submit button.
#pragma once

#include <QJsonObject>
#include <QList>

#include "app/data/MissionComponentData.h"

// The divider band above the submit button and a plain divider line share their look.
struct MissionDivider
{
    static constexpr unsigned kColor = 0xCCCCCC;
    static constexpr int kLineHeight = 3;
    // The layout's vertical spacing at the device's text size; 0 without a manifest.
    static double bandHeight();
};

class SubmitButtonMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("SubmitButtonMissionComponent"); }

    QString label;
    QString body;
    QString button_label;
    unsigned color = MissionDivider::kColor;
    double height = 0;
    double line_height = MissionDivider::kLineHeight;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class ButtonMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("ButtonMissionComponent"); }

    QString button_label;
    QString label;
    QString body;
    QString action;
    // The link's parameters, as the server sent them.
    QJsonObject values;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class WebViewMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("WebViewMissionComponent"); }

    QString heading;
    QString body;
    QString button_label;
    QString url;
    bool completed = false;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class HeaderMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("HeaderMissionComponent"); }
    QString copy;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class BodyTextMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("BodyTextMissionComponent"); }
    QString copy;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class ImageMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("ImageMissionComponent"); }

    QString url;
    // The picture's box in design pixels.
    int width = 0;
    int height = 0;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class DivLineMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("DivLineMissionComponent"); }

    unsigned color = MissionDivider::kColor;
    int height = 0;
    int line_height = MissionDivider::kLineHeight;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

// One picture of a gallery component.
class GalleryMissionComponentImageData : public platform::Object
{
public:
    QString image;
    QString thumb;
};

class GalleryMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("GalleryMissionComponent"); }

    QString label;
    QString body;
    QList<platform::Ref<GalleryMissionComponentImageData>> images;

    void importImagesFromArray(const QJsonArray& arr);

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};
