#include "app/data/ProjectMessageData.h"

#include "app/data/ProjectData.h"

using namespace platform;

void ProjectMessageData::deleteMessage(Action onDelete)
{
    if (const auto project = project_data.lock())
        project->deleteMessage(self<ProjectMessageData>());
    if (onDelete)
        onDelete.fireOnce();
}

void ProjectMessageData::onMarkedRead()
{
    if (const auto project = project_data.lock())
        project->readMessage(self<ProjectMessageData>());
    MessageData::onMarkedRead();
}
