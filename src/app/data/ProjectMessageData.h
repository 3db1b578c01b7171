// A message of one project. The project holds it in its own list and counts it on its own
// badge; reading or deleting it goes through the project first.
#pragma once

#include "app/data/MessageData.h"

class ProjectData;

class ProjectMessageData : public MessageData
{
public:
    // The owning project, set by the store before the import.
    platform::Weak<ProjectData> project_data;

    // Deleting a project's message stays on the device: the server sends it again with
    // the next message list.
    void deleteMessage(platform::Action onDelete = {}) override;

protected:
    void onMarkedRead() override;
};
