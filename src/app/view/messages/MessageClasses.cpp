#include "app/view/messages/MessageClasses.h"

#include "app/view/messages/MessageViewComponent.h"

void registerMessageClasses()
{
    CustomComponentRegistry::add<MessageViewComponent>(MessageViewComponent::CLASS_PATH);
}
