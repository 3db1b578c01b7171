// What the two message screens are opened with: the message to show, a ProjectMessageData
// when it belongs to a project.
#pragma once

#include "app/data/MessageData.h"
#include "framework/data/ValueObject.h"

class ProjectMessageScreenVO : public ValueObject
{
public:
    platform::Ref<MessageData> message;
};
