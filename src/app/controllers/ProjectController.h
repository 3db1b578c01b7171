// The member's projects for the whole run, in the order the server first listed them.
// The project list reply fills it, the points replies update it, and it says when its
// data is old enough to fetch again. Start-up makes one; the application controller
// hands it to the rest of the app through IProjectController.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

#include "app/data/ProjectData.h"
#include "platform/base/EventDispatcher.h"

class PresetController;

class IProjectController : public platform::EventDispatcher
{
public:
    virtual void importFromAPI(const QJsonObject& source) = 0;
    virtual int getTotalProjects(const QString& status_filter = {}) const = 0;
    virtual platform::Ref<ProjectData> getProjectById(const QString& id) const = 0;
    virtual std::optional<QStringList> getAllProjectIds() const = 0;
    virtual platform::Ref<ProjectData> getProjectByIndex(int index) const = 0;
    virtual int getTotalActiveProjects() const = 0;
    virtual int getTotalNewProjects() const = 0;
    virtual std::optional<QList<platform::Ref<ProjectData>>> getProjectsByStatus(
        const QString& status) const = 0;
    virtual std::optional<QStringList> getAllProjectNames() const = 0;
    virtual void reset() = 0;
    // True when a figure the member sees changed.
    virtual bool importAllProjectPoints(const QJsonArray& points) = 0;
    virtual bool readyForUpdate() const = 0;
    virtual int total_shares() const = 0;
    virtual QString toString() const = 0;
};

class ProjectController : public IProjectController
{
public:
    // The refresh period while there is no preset store.
    static constexpr double kDefaultRefreshMs = 900000;

    // presets: for the refresh period.
    explicit ProjectController(const platform::Ref<PresetController>& presets = {});

    void importFromAPI(const QJsonObject& source) override;
    int getTotalProjects(const QString& status_filter = {}) const override;
    platform::Ref<ProjectData> getProjectById(const QString& id) const override;
    std::optional<QStringList> getAllProjectIds() const override;
    platform::Ref<ProjectData> getProjectByIndex(int index) const override;
    int getTotalActiveProjects() const override;
    int getTotalNewProjects() const override;
    std::optional<QList<platform::Ref<ProjectData>>> getProjectsByStatus(
        const QString& status) const override;
    std::optional<QStringList> getAllProjectNames() const override;
    void reset() override;
    bool importAllProjectPoints(const QJsonArray& points) override;
    bool readyForUpdate() const override;
    int total_shares() const override;
    QString toString() const override;

    // Milliseconds since the epoch of the last project list; 0 before one and after a reset.
    qint64 last_update = 0;

private:
    std::optional<QList<platform::Ref<ProjectData>>> projects_;
    platform::Weak<PresetController> presets_;
};
