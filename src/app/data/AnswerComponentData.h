// Records of the components that take an answer from the member: text, rating, multiple
// and single choice, barcode and hashtag. Each turns the answer the server kept back into
// what its view shows.
#pragma once

#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <optional>

#include "app/data/MissionComponentData.h"

class TextFieldMissionComponentData : public MissionComponentData
{
public:
    explicit TextFieldMissionComponentData(bool multiline)
        : multiline(multiline)
    { }
    QString COMPONENT() const override { return QStringLiteral("TextFieldMissionComponent"); }

    QString heading;
    QString body;
    bool multiline = false;
    QString default_value;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class RatingMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("RatingMissionComponent"); }

    QString heading;
    QString body;
    double rating = 0;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class MultiSelectMissionComponentData : public MissionComponentData
{
public:
    // The behaviour of an option that clears every other option when ticked.
    static inline const QString BEHAVIOUR_DESELECT_ALL{QStringLiteral("deactivate-all")};

    struct Action
    {
        int option_index = 0;
        QString behaviour;
    };

    QString COMPONENT() const override { return QStringLiteral("MultiSelectMissionComponent"); }

    QString heading;
    QString body;
    QStringList labels;
    QList<Action> actions;
    // One per option: ticked in the saved answer.
    QList<bool> values;

    // The behaviour of the first action of that option; null when it has none.
    QString getLabelAction(int label_index = 0) const;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class ListPickerMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("ListPickerMissionComponent"); }

    QString heading;
    QString body;
    QStringList values;
    // The chosen option's position; -1 when none is.
    int default_value = -1;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class BarcodeScannerMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("BarcodeScannerMissionComponent"); }

    QString heading;
    QString body;
    // The scanned code; null before a scan.
    QString scan_data;
    QString expected_value;
    // Codes that count; entries are compared as sent, so a number never equals a text.
    QJsonArray possible_values;
    std::optional<QList<int>> accepted_lengths;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class HashtagMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("HashtagMissionComponent"); }

    QString heading;
    QString body;
    QString hashtag;
    QString copied_message;
    QString button_label;
    bool tapped = false;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};
