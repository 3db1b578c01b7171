/*
 * Adds four component classes to the registry, each under its own CLASS_PATH;
 * registerMessageClasses has to run before any of these views is looked up there by its path.
 */
#include "app/view/messages/MessageClasses.h"

#include "app/view/messages/MessageListCategoryComponent.h"
#include "app/view/messages/MessageListComponent.h"
#include "app/view/messages/MessageViewComponent.h"
#include "app/view/messages/NewsList.h"

void registerMessageClasses()
{
    CustomComponentRegistry::add<MessageListCategoryComponent>(MessageListCategoryComponent::CLASS_PATH);
    CustomComponentRegistry::add<MessageListComponent>(MessageListComponent::CLASS_PATH);
    CustomComponentRegistry::add<MessageViewComponent>(MessageViewComponent::CLASS_PATH);
    CustomComponentRegistry::add<NewsListComponent>(NewsListComponent::CLASS_PATH);
}
