// The base of the typed records of a mission's components, and the table that turns a
// server component into its record. Each record names the view class that shows it; the
// mission owns its records and re-imports the same objects when it is sent again.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "platform/base/Object.h"

class ProjectData;
class ProjectMissionData;

class MissionComponentData : public platform::Object
{
public:
    bool required = false;
    int id = 0;
    bool component_completed = false;

    platform::Ref<ProjectData> project() const { return project_.lock(); }
    platform::Ref<ProjectMissionData> mission() const { return mission_.lock(); }
    // The position in the mission's component list; -1 once it is no longer there.
    int index() const;

    // The class path of the view that shows this record.
    virtual QString COMPONENT() const = 0;

    // Fills the record from a server component of its kind: the settings from its
    // attributes and the saved answer, then the members every record has.
    void importComponent(const QJsonObject& component, const platform::Ref<ProjectMissionData>& mission);

    // The record for a server component, or null for a type the app does not know.
    static platform::Ref<MissionComponentData> create(const QJsonObject& component);
    // The kind of record a server component makes (a submit button is not a button);
    // null for an unknown type.
    static QString kindOf(const QJsonObject& component);
    // The records were made from a list of these kinds, in this order.
    static bool sameLayout(
        const QList<platform::Ref<MissionComponentData>>& records, const QJsonArray& source);

protected:
    // Reads what this kind of record holds from the component's attributes and answer.
    virtual void importFields(const QJsonObject& attributes, const QJsonValue& answer) = 0;

private:
    QString kind_;
    platform::Weak<ProjectData> project_;
    platform::Weak<ProjectMissionData> mission_;
};

// How the records read an answer the server kept.
namespace mission_answer {
// A text with something in it.
bool isFilledText(const QJsonValue& answer);
// Anything given, except a text that says "false": a member's "false" is not done.
bool isDone(const QJsonValue& answer);
// Present and neither null, 0, false nor the empty text.
bool holdsTrueValue(const QJsonValue& answer);
// The option is one of the answer's entries, or in a text answer a whole entry bounded by
// commas or its ends ("Dark Red" holds "Dark Red", not "Red").
bool selects(const QJsonValue& answer, const QString& option);
} // namespace mission_answer
