#include "app/view/messages/MessageClasses.h"

#include "app/view/messages/MessageViewComponent.h"
#include "app/view/messages/NewsList.h"

void registerMessageClasses()
{
    CustomComponentRegistry::add<MessageViewComponent>(MessageViewComponent::CLASS_PATH);
    CustomComponentRegistry::add<NewsListComponent>(NewsListComponent::CLASS_PATH);
}
